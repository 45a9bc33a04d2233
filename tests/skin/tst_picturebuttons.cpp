/*
 * Qt Test cases for the main window's picture buttons, driven with synthetic mouse events. They
 * cover the normal, lit and sunk faces as the pointer moves and presses, clicks that are delivered
 * only after the mouse event returns, and right clicks that count as secondary on some buttons.
 * They also cover the secondary-click mark the window keeps, and the resets done by highlighting
 * and layout. One quiet skin is made for the whole run, and each test function and data row gets a
 * fresh Form1 built on it and shown. The helper faces() turns a row of buttons into a string of
 * letters, so one comparison checks several buttons at once.
 */
#include "skintestsupport.h"
#include "ui/forms/form1.h"
#include "ui/skin/picturebutton.h"
#include "ui/skin/skin.h"

#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

// Makes Qt::MouseButton usable as a QTest data column and a QFETCH type, which clickDelivery
// needs.
Q_DECLARE_METATYPE(Qt::MouseButton)

using enum MainControl;

class TestPictureButtons : public QObject
{
    Q_OBJECT

    std::unique_ptr<Skin> m_skin;
    // Rebuilt by init before every test function and data row, and destroyed by cleanup, so the
    // hold, the mark and the faces never carry over from one test to the next.
    std::unique_ptr<Form1> m_form;

    PictureButton *button(MainControl id) const
    {
        // The result is dereferenced straight away by every caller, so a missing or wrongly typed
        // control aborts the whole run instead of failing one check.
        auto *found = qobject_cast<PictureButton *>(m_form->control(id));
        if (!found)
            qFatal("no picture button %s", qPrintable(objectNameOf(id)));
        return found;
    }

    static QPoint centre(const QWidget *w) { return w->rect().center(); }
    // The centre of another control, in the coordinates of the one the events go to.
    static QPoint centreOf(const QWidget *target, const QWidget *receiver)
    {
        // Goes through global coordinates, so the point can lie outside receiver's rect; events
        // sent to receiver then report a position over target.
        return receiver->mapFromGlobal(target->mapToGlobal(centre(target)));
    }

    // Every face of the fifteen buttons, named by the first letter: n normal, l lit, s sunk.
    QString faces(std::initializer_list<MainControl> ids) const
    {
        QString text;
        for (const MainControl id : ids)
            text += QLatin1Char("nls"[int(button(id)->face())]);
        return text;
    }

private Q_SLOTS:
    // The skin must outlive every form, because init builds each Form1 from it.
    void initTestCase() { m_skin = makeQuietSkin(); }
    void init()
    {
        m_form = std::make_unique<Form1>(*m_skin);
        QVERIFY(showMainWindow(*m_form));
    }
    // Resetting an already empty pointer does nothing, which matters after
    // commandMayDestroyTheButtonsWindow has reset it.
    void cleanup() { m_form.reset(); }

    void pressMoveOffAndReleaseElsewhere()
    {
        PictureButton *add = button(bt_add);
        PictureButton *edit = button(bt_edit);
        QSignalSpy addClicks(add, &PictureButton::clicked);
        QSignalSpy editClicks(edit, &PictureButton::clicked);

        QTest::mouseMove(add, centre(add));
        // The press sinks bt_add, leaves bt_edit alone and sets the form's hold.
        QTest::mousePress(add, Qt::LeftButton, {}, centre(add));
        QCOMPARE(faces({bt_add, bt_edit}), QStringLiteral("sn"));
        QVERIFY(m_form->mainButtonHeld());

        // The pointer wanders onto another button while held: nothing changes.
        const QPoint onEdit = centreOf(edit, add);
        // The events still go to add, which holds the press, but the position is over bt_edit.
        // While the button is held the faces stay frozen at "sn".
        QTest::mouseMove(add, onEdit);
        QCOMPARE(faces({bt_add, bt_edit}), QStringLiteral("sn"));

        // Releasing away from the pressed button gives no click to either button, but it does
        // clear the hold.
        QTest::mouseRelease(add, Qt::LeftButton, {}, onEdit);
        QVERIFY(!m_form->mainButtonHeld());
        // Lets any queued click arrive before the spies are counted, because clicks come only
        // after the mouse event has returned.
        QCoreApplication::processEvents();
        QCOMPARE(addClicks.size(), 0);
        QCOMPARE(editClicks.size(), 0);
        QCOMPARE(faces({bt_add, bt_edit}), QStringLiteral("sn")); // sunk until the next move

        // The one-pixel offset makes the position differ from the release point, which was already
        // bt_edit's centre, so this counts as a real move that lights bt_edit and resets bt_add.
        QTest::mouseMove(edit, centre(edit) + QPoint(1, 0));
        QCOMPARE(faces({bt_add, bt_edit}), QStringLiteral("nl"));
    }

    void moveFromButtonToButtonLightsOnlyTheSecond()
    {
        QTest::mouseMove(button(bt_op), centre(button(bt_op)));
        QCOMPARE(faces({bt_op, bt_help, bt_end}), QStringLiteral("lnn"));
        // Lighting bt_help puts bt_op back to normal, so only one button is lit at a time.
        QTest::mouseMove(button(bt_help), centre(button(bt_help)));
        QCOMPARE(faces({bt_op, bt_help, bt_end}), QStringLiteral("nln"));
    }

    void highlightCodes_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<SkinButton>("art");
        QTest::addColumn<ButtonFace>("face");
        // For example, "slln" reads as bt_end sunk, bt_view lit, bt_del lit and bt_cancel normal.
        QTest::addColumn<QString>("expected"); // bt_end, bt_view, bt_del, bt_cancel
        // Without a hold, lighting Del returns bt_view to normal as well, even though bt_view was
        // lit on the button directly and not through the form.
        QTest::newRow("lit") << false << SkinButton::Del << ButtonFace::Lit << QStringLiteral("nnln");
        // A sunk face without a hold changes nothing on Cancel, but it still resets the lit faces.
        QTest::newRow("sunk, not held")
            << false << SkinButton::Cancel << ButtonFace::Sunk << QStringLiteral("nnnn");
        // Under a hold, End sinks and the faces lit before it are kept.
        QTest::newRow("sunk, held") << true << SkinButton::End << ButtonFace::Sunk << QStringLiteral("slln");
        QTest::newRow("lit, held") << true << SkinButton::View << ButtonFace::Lit << QStringLiteral("nlln");
        // A Normal request for Del puts Del back, and it resets bt_view too.
        QTest::newRow("normal face resets the lit one")
            << false << SkinButton::Del << ButtonFace::Normal << QStringLiteral("nnnn");
    }
    void highlightCodes()
    {
        QFETCH(bool, held);
        QFETCH(SkinButton, art);
        QFETCH(ButtonFace, face);
        // View and Del are lit in turn, twice, so that both have been lit and reset through the
        // form, and the sequence ends with bt_del lit.
        m_form->highlightButton(SkinButton::View, ButtonFace::Lit);
        m_form->highlightButton(SkinButton::Del, ButtonFace::Lit); // bt_del lit, bt_view normal again
        m_form->highlightButton(SkinButton::View, ButtonFace::Lit);
        m_form->highlightButton(SkinButton::Del, ButtonFace::Lit);
        button(bt_view)->showFace(ButtonFace::Lit); // a face left over from before the hold
        // The hold is set after the setup, so only the call under test sees it.
        m_form->setMainButtonHeld(held);
        m_form->highlightButton(art, face);
        QTEST(faces({bt_end, bt_view, bt_del, bt_cancel}), "expected");
    }

    void clickDelivery_data()
    {
        QTest::addColumn<MainControl>("name");
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("secondaryClicks");
        QTest::newRow("add, left") << bt_add << Qt::LeftButton << 1 << 0;
        // Right clicks are secondary only on the buttons in the rows below; on bt_add a right
        // click is a plain click.
        QTest::newRow("add, right clicks like left") << bt_add << Qt::RightButton << 1 << 0;
        QTest::newRow("help, right") << bt_help << Qt::RightButton << 0 << 1;
        QTest::newRow("op, right") << bt_op << Qt::RightButton << 0 << 1;
        QTest::newRow("min, right") << bt_min << Qt::RightButton << 0 << 1;
        QTest::newRow("about, right") << bt_about << Qt::RightButton << 0 << 1;
        QTest::newRow("content, right") << bt_content << Qt::RightButton << 0 << 1;
        QTest::newRow("content, left") << bt_content << Qt::LeftButton << 1 << 0;
        // The middle button also gives a plain click.
        QTest::newRow("end, middle") << bt_end << Qt::MiddleButton << 1 << 0;
    }
    void clickDelivery()
    {
        QFETCH(MainControl, name);
        QFETCH(Qt::MouseButton, mouseButton);
        PictureButton *target = button(name);
        QSignalSpy clicks(target, &PictureButton::clicked);
        QSignalSpy secondary(target, &PictureButton::secondaryClicked);
        // mouseClick returns before any signal has been emitted. The QTRY that follows runs the
        // event loop until exactly one of the two spies has fired.
        QTest::mouseClick(target, mouseButton, {}, centre(target));
        // The command is not run under the mouse event: it comes once the event has returned.
        QCOMPARE(clicks.size() + secondary.size(), 0);
        QTRY_COMPARE(clicks.size() + secondary.size(), 1);
        QTEST(int(clicks.size()), "clicks");
        QTEST(int(secondary.size()), "secondaryClicks");
        // Delivering the click consumes the mark, so it is not left over for the next click.
        QVERIFY(!m_form->secondaryClickMark()); // taken by the click
    }

    // A command may close, even destroy, the window holding the button it came from; a click whose
    // button is gone before its command runs does nothing.
    void commandMayDestroyTheButtonsWindow()
    {
        auto *window = new QWidget;
        auto *closer = new PictureButton(window);
        closer->setGeometry(0, 0, 40, 20);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QPointer<QWidget> alive(window);
        // The slot's context is closer, a child of window, so the slot destroys its own sender
        // while it is running. Before that it flushes any pending deferred deletions.
        connect(closer, &PictureButton::clicked, closer, [window] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            delete window;
        });
        QTest::mouseClick(closer, Qt::LeftButton, {}, centre(closer));
        // The QPointer becomes null once the window has been deleted. Getting here without a crash
        // is the point of the first half.
        QTRY_VERIFY(!alive);

        int ran = 0;
        PictureButton *add = button(bt_add);
        // The context is the test object, so this connection does not depend on the form's
        // lifetime.
        connect(add, &PictureButton::clicked, this, [&ran] { ++ran; });
        QTest::mouseClick(add, Qt::LeftButton, {}, centre(add));
        // The click is still queued at this point. Destroying the form destroys bt_add first, so
        // the pending click must not run the command.
        m_form.reset();
        QCoreApplication::processEvents();
        QCOMPARE(ran, 0);
    }

    void rightClickOnHelpRunsSecondaryOnce()
    {
        PictureButton *help = button(bt_help);
        QSignalSpy clicks(help, &PictureButton::clicked);
        QSignalSpy secondary(help, &PictureButton::secondaryClicked);
        QTest::mouseClick(help, Qt::RightButton, {}, centre(help));
        QTest::mouseClick(help, Qt::LeftButton, {}, centre(help));
        // Waits for the left click's deferred delivery. A count of one on each spy shows that the
        // right click was not delivered twice and that the left click did not become secondary.
        QTRY_COMPARE(clicks.size(), 1);
        QCOMPARE(secondary.size(), 1);
    }

    void rightReleaseOffTheButtonLeavesTheMarkSet()
    {
        // The mark is written on release even without a click; the next click of any of the five
        // takes it (the window keeps it in between).
        PictureButton *op = button(bt_op);
        // bt_end's centre in bt_op's coordinates, so the right release happens off the button.
        const QPoint outside = centreOf(button(bt_end), op);
        QTest::mousePress(op, Qt::RightButton, {}, centre(op));
        QTest::mouseRelease(op, Qt::RightButton, {}, outside);
        QVERIFY(m_form->secondaryClickMark());
        QSignalSpy aboutSecondary(button(bt_about), &PictureButton::secondaryClicked);
        QSignalSpy aboutClicks(button(bt_about), &PictureButton::clicked);
        QTest::mouseClick(button(bt_about), Qt::LeftButton, {}, centre(button(bt_about)));
        QTRY_COMPARE(aboutClicks.size(), 1);
        QCOMPARE(aboutSecondary.size(), 0); // its own left release wrote "0" first
    }

    void mouseMoveOverControlsResetsFaces_data()
    {
        // An empty optional stands for the form itself; see the Form1 row.
        QTest::addColumn<std::optional<MainControl>>("name"); // none: the window itself
        for (const MainControl id :
             {List1, Text1, Text2, panel1, panel2, corner1, corner2, h_bar1, h_bar2, msg_del, msg_select,
              bt_content, op_screen_frame, op_font_frame, op_date_frame})
            QTest::newRow(qPrintable(objectNameOf(id))) << std::optional(id);
        QTest::newRow("Form1") << std::optional<MainControl>();
    }
    void mouseMoveOverControlsResetsFaces()
    {
        QFETCH(std::optional<MainControl>, name);
        QWidget *control = name ? m_form->control(*name) : m_form.get();
        QVERIFY(control);
        // Shown and raised so the control lies on top and receives the move.
        control->show();
        control->raise();
        // The pointer starts from a fixed point on the form before it enters bt_end.
        QTest::mouseMove(m_form.get(), QPoint(620, 5));
        QTest::mouseMove(button(bt_end), centre(button(bt_end)));
        QCOMPARE(button(bt_end)->face(), ButtonFace::Lit);
        QWidget *target = control;
        // Scroll areas take their mouse events on the viewport, so the move is sent there.
        if (auto *list = qobject_cast<QAbstractScrollArea *>(control))
            target = list->viewport();
        // A point just inside the control. For the form itself, the point is in the form's own
        // coordinates.
        QTest::mouseMove(target, name ? QPoint(3, 3) : QPoint(300, 60));
        QCOMPARE(button(bt_end)->face(), ButtonFace::Normal);
    }

    void pressOnAControlDoesNotDragTheWindow()
    {
        const QPoint before = m_form->pos();
        QWidget *panel = m_form->control(MainControl::panel1);
        QWidget *image2 = m_form->control(MainControl::Image2);
        // A point on Image2 expressed in panel1's coordinates. The press and drag go to panel1
        // over the picture, and the window must not follow them.
        const QPoint start = panel->mapFromGlobal(image2->mapToGlobal(QPoint(5, 3)));
        QTest::mousePress(panel, Qt::LeftButton, {}, start);
        QTest::mouseMove(panel, start + QPoint(20, 20));
        QTest::mouseRelease(panel, Qt::LeftButton, {}, start + QPoint(20, 20));
        QCOMPARE(m_form->pos(), before);
    }

    void layoutClearsTheHoldAndResets()
    {
        QSignalSpy reset(m_form.get(), &Form1::layoutStateReset);
        QSignalSpy dateStrip(m_form.get(), &Form1::dateStripUpdateRequested);
        m_form->setMainButtonHeld(true);
        m_form->highlightButton(SkinButton::Print, ButtonFace::Sunk);
        // Layout clears the hold and resets even a face sunk under the hold, and it emits each of
        // the two signals exactly once.
        m_form->layoutMainWindow({});
        QVERIFY(!m_form->mainButtonHeld());
        QCOMPARE(button(bt_print)->face(), ButtonFace::Normal);
        QCOMPARE(reset.size(), 1);
        QCOMPARE(dateStrip.size(), 1);
    }

    void everyCommandIsNamedForScreenReaders()
    {
        for (PictureButton *b : m_form->findChildren<PictureButton *>()) {
            // Only controls named bt_ are checked, and bt_sub is left out. The object name goes
            // into the failure message so the unnamed button can be found.
            if (!b->objectName().startsWith(QLatin1String("bt_")) ||
                b->objectName() == QLatin1String("bt_sub"))
                continue;
            QVERIFY2(!b->accessibleName().isEmpty(), qPrintable(b->objectName()));
            QVERIFY2(!b->accessibleDescription().isEmpty(), qPrintable(b->objectName()));
        }
    }
};

QTEST_MAIN(TestPictureButtons)
#include "tst_picturebuttons.moc"
