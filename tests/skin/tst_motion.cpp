/*
 * Drives Motion and NoteAreaTransitions against a shown Form1, recording each place a control
 * passes through. Motion reads the animation and notes-hidden switches through lambdas over
 * m_animation and m_notesHidden on every call, so a test changes behaviour just by setting a
 * field. FakeRandom hands out scripted draws, which picks the path OK and Cancel take. Positions
 * are read back in twips through geometryTwips and compared with the form's layout marks. cleanup
 * destroys the Motion before the form it was built on.
 */
#include "fakeservices.h"
#include "skintestsupport.h"
#include "ui/forms/form1.h"
#include "ui/motion/framebox.h"
#include "ui/motion/motion.h"
#include "ui/motion/noteareatransitions.h"
#include "ui/skin/picturebutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Records every place a control is moved to.
class MoveRecorder final : public QObject
{
public:
    // Install it only after the control is in its starting place, so that only the moves under
    // test are recorded.
    explicit MoveRecorder(QWidget *control) : m_control(control) { control->installEventFilter(this); }
    QList<QPoint> places;

private:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_control && event->type() == QEvent::Move)
            places.append(m_control->pos());
        // Returning false lets the event continue to the control.
        return false;
    }
    QWidget *m_control;
};

} // namespace

class TestMotion final : public QObject
{
    Q_OBJECT

    std::unique_ptr<Skin> m_skin;
    std::unique_ptr<Form1> m_form;
    NoteAreaState m_state;
    // Read at every Motion call through the Checks lambdas, so a change takes effect at once.
    bool m_animation = true;
    bool m_notesHidden = false;
    FakeRandom m_random;
    std::unique_ptr<Motion> m_motion;

private Q_SLOTS:
    void initTestCase() { m_skin = makeQuietSkin(); }
    void init()
    {
        m_form = std::make_unique<Form1>(*m_skin);
        QVERIFY(showMainWindow(*m_form));
        // State is reset before the Motion that refers to it is rebuilt.
        m_state = {};
        m_animation = true;
        m_notesHidden = false;
        m_motion =
            std::make_unique<Motion>(*m_form, m_state,
                                     Motion::Checks{[this] { return m_animation; }, [] { return false; },
                                                    [this] { return m_notesHidden; }});
    }
    void cleanup()
    {
        // The Motion goes first, since it holds the form and the state it was built on.
        m_motion.reset();
        m_form.reset();
    }

    // A target of 300 twips is 20 pixels and a step of 90 is 6 pixels. The moves go 6, 12, 18 and
    // then 20 pixels, which is 4 places. Adding 150 twips to the right, 10 pixels, takes two more
    // moves, 6 and then 10, for 6 in all.
    void slideControl_data()
    {
        QTest::addColumn<bool>("animated");
        QTest::addColumn<QPoint>("target");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("moves");
        // From (0, 0) twips; steps of whole pixels so that every step is a real move.
        QTest::newRow("down") << true << QPoint(0, 300) << 90 << 4;
        QTest::newRow("down, then right") << true << QPoint(150, 300) << 90 << 6;
        QTest::newRow("exact multiple") << true << QPoint(0, 300) << 150 << 2;
        QTest::newRow("same place") << true << QPoint(0, 0) << 90 << 0;
        QTest::newRow("animation off jumps") << false << QPoint(150, 300) << 90 << 1;
    }
    void slideControl()
    {
        QFETCH(bool, animated);
        QFETCH(QPoint, target);
        QFETCH(int, step);
        m_animation = animated;
        QWidget *control = m_form->controls().bt_ok;
        control->show();
        // Moves to the origin before the recorder is installed, so this reset is not counted.
        m_motion->moveTwips(control, 0, 0);
        MoveRecorder recorder(control);
        m_motion->slideControl(control, target.x(), target.y(), step);
        QTEST(int(recorder.places.size()), "moves");
        QCOMPARE(m_motion->geometryTwips(control).topLeft(), target);
        // Vertical first, and never past the target on either axis.
        for (int i = 1; i < recorder.places.size(); ++i) {
            const QPoint p = recorder.places[i];
            QVERIFY(p.x() <= target.x() / 15 && p.y() <= target.y() / 15);
            // Once x has left zero, y must already sit at its target, so the vertical leg finishes
            // first.
            if (p.x() > 0)
                QCOMPARE(p.y(), target.y() / 15);
        }
    }

    void pauseLetsEventsRun()
    {
        bool ran = false;
        QTimer::singleShot(0, this, [&ran] { ran = true; });
        m_animation = false;
        // Even with animation off, the pause still runs the zero-delay timer.
        m_motion->pause(50);
        QVERIFY(ran);
        ran = false;
        QTimer::singleShot(20, this, [&ran] { ran = true; });
        m_animation = true;
        m_motion->pause(60);
        QVERIFY2(ran, "a timer due during the pause fired inside it");
    }

    void setInteractiveDisablesTheMainButtons()
    {
        const Form1Controls &c = m_form->controls();
        m_motion->setInteractive(false);
        QVERIFY(m_state.busy());
        QCOMPARE(m_form->cursor().shape(), Qt::WaitCursor);
        for (QWidget *button : std::initializer_list<QWidget *>{
                 c.bt_add, c.bt_edit, c.bt_del, c.bt_lock, c.bt_print, c.bt_hide, c.bt_view, c.bt_op,
                 c.bt_help, c.bt_about, c.bt_date, c.tdate_holder, c.bt_min, c.bt_end})
            QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
        // OK, Cancel and bt_content stay enabled, so the user can still answer while the rest is
        // locked.
        QVERIFY(c.bt_ok->isEnabled() && c.bt_cancel->isEnabled() && c.bt_content->isEnabled());
        m_motion->setInteractive(true);
        QVERIFY(!m_state.busy() && c.bt_add->isEnabled() && c.bt_end->isEnabled());
        QCOMPARE(m_form->cursor().shape(), Qt::ArrowCursor);
    }

    void stashAndRestoreTheNoteArea()
    {
        m_animation = false;
        const Form1Controls &c = m_form->controls();
        c.msg_select->show();
        m_motion->stashNoteArea();
        for (QWidget *control : std::initializer_list<QWidget *>{c.Text1, c.List1, c.panel1, c.panel2,
                                                                 c.corner1, c.h_bar2, c.msg_select})
            QVERIFY2(control->isHidden(), qPrintable(control->objectName()));
        m_motion->restoreNoteArea();
        QVERIFY(!c.Text1->isHidden() && !c.List1->isHidden() && !c.panel2->isHidden() &&
                !c.msg_select->isHidden());
        // Controls hidden when the area was stashed stay hidden after the restore.
        QVERIFY(c.Text2->isHidden() && c.bt_ok->isHidden() && c.msg_del->isHidden());

        // While the notes are hidden, the visibility saved at hiding stays and nothing is shown again.
        m_notesHidden = true;
        c.msg_select->hide();
        m_motion->stashNoteArea();
        m_motion->restoreNoteArea();
        QVERIFY(c.Text1->isHidden() && c.List1->isHidden());
        m_notesHidden = false;
        m_motion->restoreNoteArea();
        // msg_select was hidden before the second stash, yet it comes back; only the record from
        // the first stash counts.
        QVERIFY(!c.msg_select->isHidden());
    }

    void frameBoxGrowsOverTheNoteArea_data()
    {
        QTest::addColumn<bool>("animated");
        QTest::newRow("animated") << true;
        QTest::newRow("at once") << false;
    }
    void frameBoxGrowsOverTheNoteArea()
    {
        QFETCH(bool, animated);
        m_animation = animated;
        const Form1Controls &c = m_form->controls();
        const LayoutMarks &marks = m_form->layoutMarks();
        // Parented to the form, so it is deleted with the form; growFrameBox finds it by its name
        // and gives it space1's geometry.
        auto *about1 = new QWidget(m_form.get());
        about1->setObjectName(u"about1"_s);
        growFrameBox(*m_motion);
        const QRect panel1 = m_motion->geometryTwips(c.panel1);
        const QRect bar = m_motion->geometryTwips(c.h_bar1);
        QVERIFY(c.space1->isVisible());
        // With the normal marks, space1 runs from areaTop 1080 down to 3720 + 2490 = 6210, a
        // height of 5130 twips, and from panel1's left to h_bar1's right.
        QCOMPARE(m_motion->geometryTwips(c.space1),
                 QRect(panel1.left(), marks.areaTop, bar.left() + bar.width() - panel1.left(),
                       marks.lowerPanelTop + marks.lowerPanelHeight - marks.areaTop));
        QCOMPARE(about1->geometry(), c.space1->geometry());
        shrinkFrameBox(*m_motion);
        QVERIFY(c.space1->isHidden());
        // When shrunk, space1 keeps a size of 255 x 450 twips.
        QCOMPARE(m_motion->geometryTwips(c.space1).size(), QSize(255, 450));
    }

    // A first draw of 0.7 sends OK in vertically, and the second draw picks above (0.2) or below
    // (0.8). A DeleteConfirm still comes from below on 0.2. A first draw of 0.2 brings it along
    // its home row instead.
    void okAndCancelEntrances_data()
    {
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<PendingAction>("action");
        QTest::addColumn<int>("startOffset");  // OK's first place relative to its home, in twips
        QTest::addColumn<bool>("alongTheRow"); // from the side, on OK's home row
        QTest::newRow("from above") << QList<double>{0.7, 0.2} << PendingAction::Adding << -600 << false;
        QTest::newRow("from below") << QList<double>{0.7, 0.8} << PendingAction::Editing << 600 << false;
        QTest::newRow("delete never from above")
            << QList<double>{0.7, 0.2} << PendingAction::DeleteConfirm << 600 << false;
        QTest::newRow("from the panel") << QList<double>{0.2, 0.3} << PendingAction::Adding << 0 << true;
        QTest::newRow("from the window edge")
            << QList<double>{0.2, 0.8} << PendingAction::Adding << 0 << true;
    }
    void okAndCancelEntrances()
    {
        QFETCH(QList<double>, draws);
        QFETCH(PendingAction, action);
        QFETCH(int, startOffset);
        QFETCH(bool, alongTheRow);
        // The layout is reset before the action starts, so OK's home is the normal okLeft and
        // okTop.
        m_state.resetLayout();
        m_state.startPendingAction(action);
        m_random.script(draws);
        NoteAreaTransitions transitions(*m_motion, m_random);
        const Form1Controls &c = m_form->controls();
        const LayoutMarks &marks = m_form->layoutMarks();
        c.bt_ok->show();
        MoveRecorder recorder(c.bt_ok);
        transitions.bringInOkCancel();
        QVERIFY(!recorder.places.isEmpty());
        // The first recorded move, in twips, is where the entrance began.
        const QPoint start = m_form->twipsScale().toTwips(recorder.places.first());
        if (alongTheRow)
            QVERIFY(start.y() == marks.okTop && start.x() != marks.okLeft);
        else
            QCOMPARE(start, QPoint(marks.okLeft, marks.okTop + startOffset));
        QCOMPARE(m_motion->geometryTwips(c.bt_ok).topLeft(), QPoint(marks.okLeft, marks.okTop));
        QCOMPARE(m_motion->geometryTwips(c.bt_cancel).topLeft(), QPoint(marks.cancelLeft, marks.cancelTop));
        QVERIFY(c.bt_ok->isVisible() && c.bt_cancel->isVisible());
    }

    void panelButtonsTakeTheirPanelPlaces_data()
    {
        QTest::addColumn<bool>("animated");
        QTest::addColumn<PanelMode>("mode");
        QTest::newRow("options, at once") << false << PanelMode::Options;
        QTest::newRow("options, from the left") << true << PanelMode::Options;
        QTest::newRow("help, animated") << true << PanelMode::QuickHelp;
    }
    void panelButtonsTakeTheirPanelPlaces()
    {
        QFETCH(bool, animated);
        QFETCH(PanelMode, mode);
        m_animation = animated;
        // One scripted draw is enough for one transition.
        m_random.script({0.1});
        m_state.openPanel(mode);
        NoteAreaTransitions transitions(*m_motion, m_random);
        const Form1Controls &c = m_form->controls();
        const LayoutMarks &marks = m_form->layoutMarks();
        transitions.placePanelButtons();
        const bool options = mode == PanelMode::Options;
        QCOMPARE(m_motion->geometryTwips(c.bt_ok).topLeft(),
                 QPoint(marks.panelLeft, options ? marks.panelOkTop : marks.panelCancelTop));
        QVERIFY(c.bt_ok->isVisible());
        QCOMPARE(c.bt_cancel->isVisible(), options);
        if (options)
            QCOMPARE(m_motion->geometryTwips(c.bt_cancel).topLeft(),
                     QPoint(marks.panelLeft, marks.panelCancelTop));

        m_state.closePanel();
        transitions.placePanelButtons();
        QVERIFY(c.bt_ok->isHidden() && c.bt_cancel->isHidden());
        // Closing the panel hides both buttons and puts OK back at its home place.
        QCOMPARE(m_motion->geometryTwips(c.bt_ok).topLeft(), QPoint(marks.okLeft, marks.okTop));
    }
};

// Widgets are used here, so a full application object is created.
QTEST_MAIN(TestMotion)
#include "tst_motion.moc"
