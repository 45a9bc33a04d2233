/*
 * Drives a running program through the options, quick-help and about side panels with mouse
 * clicks, key presses and emitted signals, and checks the whole form whenever a panel opens or
 * closes. Each slot starts the program through start(), which writes a settings file into the
 * fresh temporary directory made by init. verifyOpen and verifyClosed compare visibility, enabled
 * state and pixel positions with the form's layout marks, which are given in twips and converted
 * through the form's scale. The helpers in the anonymous namespace name each panel's button, its
 * home slot, the side column and the note area. For hidden notes, whenReady is given a condition
 * on the hide canvas and the clicks to make once it holds.
 */
#include "core/sound/soundtable.h"
#include "runningprogram.h"
#include "ui/hide/hidecanvas.h"
#include "ui/hide/hidemode.h"
#include "ui/motion/motion.h"
#include "ui/panels/sidepanels.h"
#include "ui/shutdown/shutdown.h"
#include "ui/skin/picturebutton.h"
#include "whenready.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

// Counts the moves a control makes: one when it jumps, many when it slides.
class MoveCounter final : public QObject
{
public:
    // Hooks into the control's events as an event filter and never removes itself, so it watches
    // the control for as long as the counter lives.
    explicit MoveCounter(QWidget *control) { control->installEventFilter(this); }
    int moves = 0;

private:
    // Counts Move events and returns false so the control still receives every event: a jump gives
    // one move, a slide gives one per step.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Move)
            ++moves;
        return false;
    }
};

// Any mode other than Options or QuickHelp maps to the about button, Notes included.
PictureButton *buttonOf(const Form1Controls &c, PanelMode mode)
{
    return mode == PanelMode::Options ? c.bt_op : mode == PanelMode::QuickHelp ? c.bt_help : c.bt_about;
}

// Top of the button's home slot in the side column, in twips, with the same mode mapping as
// buttonOf.
int homeTopOf(const LayoutMarks &marks, PanelMode mode)
{
    return mode == PanelMode::Options     ? marks.opTop
           : mode == PanelMode::QuickHelp ? marks.helpTop
                                          : marks.aboutTop;
}

// The eight side-column controls; an open panel hides all of them except its own button.
QList<QWidget *> sideColumn(const Form1Controls &c)
{
    return {c.bt_show, c.bt_op, c.bt_help, c.bt_about, c.bt_date, c.tdate_holder, c.bt_min, c.bt_end};
}

// Controls that show or act on notes; an open panel, and hidden notes, hide every one of them.
QList<QWidget *> noteArea(const Form1Controls &c)
{
    return {c.Text1,   c.Text2,  c.List1,  c.panel1,  c.panel2,     c.corner1,
            c.corner2, c.h_bar1, c.h_bar2, c.msg_max, c.msg_select, c.msg_del};
}

// The browsing state: what showing the notes gives back.
bool browsingNoteArea(const Form1Controls &c)
{
    return c.List1->isVisible() && c.Text1->isVisible() && c.panel1->isVisible() && c.panel2->isVisible() &&
           c.h_bar1->isVisible() && c.h_bar2->isVisible() && c.Text2->isHidden() && c.msg_del->isHidden();
}

} // namespace

// Every test builds its own program on the directory made by init. cleanup destroys the program
// before the next init replaces the directory.
class TestSidePanelMotion final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void panelOpensAndClosesForReal_data();
    void panelOpensAndClosesForReal();
    void keysOpenAndCloseEveryPanel_data();
    void keysOpenAndCloseEveryPanel();
    void panelButtonsDoNothingWhileBusy();
    void closingWithTheOptionsPanelOpenAsksFirst();

private:
    RunningProgram &start();
    // Converts a point in twips to pixels with the running form's scale, so it needs start() to
    // have run.
    QPoint pixels(const QPoint &twips) { return m_running->form().twipsScale().toPixels(twips); }
    void verifyOpen(PanelMode mode);
    void verifyClosed(PanelMode mode, bool notesHidden);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<RunningProgram> m_running;
};

void TestSidePanelMotion::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSidePanelMotion::cleanup()
{
    // Drops the program after each test so its form does not carry into the next one.
    m_running.reset();
}

RunningProgram &TestSidePanelMotion::start()
{
    // Written before the program exists so the program reads it when it starts. If the file cannot
    // be opened, nothing is written and start goes on.
    QFile settings(dataDirOf(*m_dir) + QStringLiteral("quillbox.ini"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write("[Options]\r\nhide_ani=yes\r\nsound_on=yes\r\n");
    settings.close();
    // After starting, the program gets one note, so the note area has something to show when
    // browsing.
    m_running = std::make_unique<RunningProgram>(dataDirOf(*m_dir));
    m_running->addNotes({QStringLiteral("first")});
    return *m_running;
}

// Checks the form with the given panel open and no action running. The panel's button alone stays
// in the side column, disabled and moved to the panel's top-left mark. The note area is hidden,
// and space1 sits at panel1's left edge at the area top. Options shows ok and cancel on their own
// rows along with its three frames; the text panels put ok on the cancel row, hide cancel and fill
// space1 with about1's text.
void TestSidePanelMotion::verifyOpen(PanelMode mode)
{
    const Form1Controls &c = m_running->c();
    const LayoutMarks &marks = m_running->form().layoutMarks();
    PictureButton *button = buttonOf(c, mode);
    QCOMPARE(m_running->program->noteArea().panelMode(), mode);
    QVERIFY(!m_running->program->noteArea().busy());
    for (QWidget *control : sideColumn(c)) {
        if (control != button)
            QVERIFY2(control->isHidden(), qPrintable(control->objectName()));
    }
    QVERIFY(button->isVisible());
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->pos(), pixels({marks.panelLeft, marks.areaTop}));
    for (QWidget *control : noteArea(c))
        QVERIFY2(control->isHidden(), qPrintable(control->objectName()));
    QVERIFY(c.space1->isVisible());
    QCOMPARE(c.space1->pos(),
             pixels({m_running->program->motion().geometryTwips(c.panel1).left(), marks.areaTop}));
    QVERIFY(!c.bt_add->isEnabled());

    QVERIFY(c.bt_ok->isVisible());
    auto *about1 = m_running->form().findChild<QPlainTextEdit *>(QStringLiteral("about1"));
    QVERIFY(about1);
    if (mode == PanelMode::Options) {
        QCOMPARE(c.bt_ok->pos(), pixels({marks.panelLeft, marks.panelOkTop}));
        QCOMPARE(c.bt_cancel->pos(), pixels({marks.panelLeft, marks.panelCancelTop}));
        QVERIFY(c.bt_cancel->isVisible());
        for (QWidget *frame : {c.op_screen_frame, c.op_font_frame, c.op_date_frame})
            QVERIFY(frame->isVisible());
        QVERIFY(about1->isHidden());
    } else {
        QCOMPARE(c.bt_ok->pos(), pixels({marks.panelLeft, marks.panelCancelTop}));
        QVERIFY(c.bt_cancel->isHidden());
        QVERIFY(about1->isVisible());
        // The text box lies exactly over space1.
        QCOMPARE(about1->geometry(), c.space1->geometry());
        QVERIFY(!about1->toPlainText().isEmpty());
        QVERIFY(c.op_screen_frame->isHidden());
    }
}

// Checks the form back in notes mode: every side-column control is visible and enabled, and the
// panel's button is back in its home slot. space1 is hidden at its resting size of 255 by 450
// twips, ok and cancel are hidden at their normal marks, and about1 is hidden and empty.
// notesHidden chooses between two end states: hidden notes with the view button showing, or
// browsing with hide showing and add enabled.
void TestSidePanelMotion::verifyClosed(PanelMode mode, bool notesHidden)
{
    const Form1Controls &c = m_running->c();
    const LayoutMarks &marks = m_running->form().layoutMarks();
    QCOMPARE(m_running->program->noteArea().panelMode(), PanelMode::Notes);
    QVERIFY(!m_running->program->noteArea().busy());
    for (QWidget *control : sideColumn(c)) {
        QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    }
    QCOMPARE(buttonOf(c, mode)->pos(), pixels({marks.sideLeft, homeTopOf(marks, mode)}));
    QVERIFY(c.space1->isHidden());
    QCOMPARE(c.space1->size(), m_running->form().twipsScale().toPixels(QRect(0, 0, 255, 450)).size());
    QVERIFY(c.bt_ok->isHidden());
    QVERIFY(c.bt_cancel->isHidden());
    QCOMPARE(c.bt_ok->pos(), pixels({marks.okLeft, marks.okTop}));
    QCOMPARE(c.bt_cancel->pos(), pixels({marks.cancelLeft, marks.cancelTop}));
    for (QWidget *frame : {c.op_screen_frame, c.op_font_frame, c.op_date_frame})
        QVERIFY(frame->isHidden());
    auto *about1 = m_running->form().findChild<QPlainTextEdit *>(QStringLiteral("about1"));
    QVERIFY(about1->isHidden());
    QVERIFY(about1->toPlainText().isEmpty());
    // The ok button's working sound is empty once the panel has closed.
    QVERIFY(
        m_running->program->soundTable().file(SoundEvent::OkButton, SoundTable::Column::Working).isEmpty());
    if (notesHidden) {
        for (QWidget *control : noteArea(c))
            QVERIFY2(control->isHidden(), qPrintable(control->objectName()));
        QVERIFY(c.bt_view->isVisible());
    } else {
        QVERIFY(browsingNoteArea(c));
        QVERIFY(c.bt_hide->isVisible());
        QVERIFY(c.bt_add->isEnabled());
    }
}

// Builds twelve rows: each of the three panels with animation off and on, over notes shown and
// over notes hidden.
void TestSidePanelMotion::panelOpensAndClosesForReal_data()
{
    QTest::addColumn<PanelMode>("mode");
    QTest::addColumn<bool>("animation");
    QTest::addColumn<bool>("notesHidden");
    const std::pair<const char *, PanelMode> panels[] = {
        {"options", PanelMode::Options}, {"quick help", PanelMode::QuickHelp}, {"about", PanelMode::About}};
    for (const auto &[name, mode] : panels) {
        for (const bool animation : {false, true}) {
            for (const bool hidden : {false, true}) {
                QTest::addRow("%s, animation %s, notes %s", name, animation ? "on" : "off",
                              hidden ? "hidden" : "shown")
                    << mode << animation << hidden;
            }
        }
    }
}

// Opens the panel directly, or, with notes hidden, from inside the hide animation, then checks the
// open form and how the button moved. It closes the panel with cancel for options or ok for the
// text panels and checks that the form is back as it was.
void TestSidePanelMotion::panelOpensAndClosesForReal()
{
    QFETCH(PanelMode, mode);
    QFETCH(bool, animation);
    QFETCH(bool, notesHidden);
    RunningProgram &running = start();
    QVERIFY(running.loaded);
    // Animation is switched on the loaded settings, so the button either jumps or slides when the
    // panel opens.
    running.program->settings().ani_on = animation;
    const Form1Controls &c = running.c();
    HideMode &hideMode = running.program->hideMode();
    HideModeDriver &driver = hideMode.driver();
    PictureButton *button = buttonOf(c, mode);
    // Counting starts here, so the check after opening covers only the opening.
    MoveCounter buttonMoves(button);

    // Captures the note-area visibility at the moment the panel button is clicked over the hide
    // animation; the same shown set must hold once the animation stops.
    NoteAreaVisibility savedAtHiding;
    bool animationLeft = false;
    if (notesHidden) {
        // The click comes while the hide animation plays; the panel opens once it has stopped.
        whenReady([&] { return hideMode.canvas().isVisible(); },
                  [&] {
                      savedAtHiding = running.program->motion().noteAreaVisibility();
                      QTest::mouseClick(button, Qt::LeftButton);
                      QCoreApplication::processEvents();
                      animationLeft = true;
                  });
        // Clicking hide starts the animation, and the callback above clicks the panel button while
        // the canvas shows; processEvents lets both run before the checks.
        QTest::mouseClick(c.bt_hide, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(animationLeft);
        QVERIFY(driver.notesHidden());
        QVERIFY(!hideMode.canvas().isVisible());
        QCOMPARE(running.program->motion().noteAreaVisibility().shown, savedAtHiding.shown);
    } else {
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    verifyOpen(mode);
    // With animation the button must move in more than two steps; without it, it moves exactly
    // once.
    if (animation)
        QVERIFY2(buttonMoves.moves > 2, "the button slides in steps");
    else
        QCOMPARE(buttonMoves.moves, 1);

    // Options closes through cancel, while the text panels have only ok. The cast gives both
    // branches of the conditional one type.
    QWidget *closer = mode == PanelMode::Options ? static_cast<QWidget *>(c.bt_cancel) : c.bt_ok;
    if (notesHidden) {
        // Closing over hidden notes starts the hide animation again; the view button then ends it.
        bool restarted = false;
        whenReady([&] { return hideMode.canvas().isVisible(); },
                  [&] {
                      restarted = true;
                      verifyClosed(mode, true);
                      QTest::mouseClick(c.bt_view, Qt::LeftButton);
                      QCoreApplication::processEvents();
                  });
        QTest::mouseClick(closer, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(restarted);
        // The view button's effect may need further events, so QTRY waits until the notes show
        // again.
        QTRY_VERIFY(!driver.notesHidden());
        QTRY_VERIFY(browsingNoteArea(c));
    } else {
        QTest::mouseClick(closer, Qt::LeftButton);
        QCoreApplication::processEvents();
        verifyClosed(mode, false);
    }
}

// Each row opens a panel with Alt and a letter, then closes it with one of that panel's close
// keys, with or without Alt.
void TestSidePanelMotion::keysOpenAndCloseEveryPanel_data()
{
    QTest::addColumn<PanelMode>("mode");
    QTest::addColumn<int>("openKey");
    QTest::addColumn<int>("closeKey");
    QTest::addColumn<int>("closeModifiers");
    QTest::newRow("Alt+O, Esc") << PanelMode::Options << int(Qt::Key_O) << int(Qt::Key_Escape) << 0;
    QTest::newRow("Alt+O, Alt+C") << PanelMode::Options << int(Qt::Key_O) << int(Qt::Key_C)
                                  << int(Qt::AltModifier);
    QTest::newRow("Alt+O, F12") << PanelMode::Options << int(Qt::Key_O) << int(Qt::Key_F12) << 0;
    QTest::newRow("Alt+H, Alt+K") << PanelMode::QuickHelp << int(Qt::Key_H) << int(Qt::Key_K)
                                  << int(Qt::AltModifier);
    QTest::newRow("Alt+H, Esc") << PanelMode::QuickHelp << int(Qt::Key_H) << int(Qt::Key_Escape) << 0;
    QTest::newRow("Alt+B, F9") << PanelMode::About << int(Qt::Key_B) << int(Qt::Key_F9) << 0;
}

void TestSidePanelMotion::keysOpenAndCloseEveryPanel()
{
    QFETCH(PanelMode, mode);
    QFETCH(int, openKey);
    QFETCH(int, closeKey);
    QFETCH(int, closeModifiers);
    RunningProgram &running = start();
    QVERIFY(running.loaded);
    QWindow *window = running.form().windowHandle();
    // Every open key is pressed with Alt held.
    QTest::keyClick(window, Qt::Key(openKey), Qt::AltModifier);
    QCoreApplication::processEvents();
    verifyOpen(mode);
    // Cancel has no meaning in the text panels.
    if (mode != PanelMode::Options) {
        // Cancel is hidden here, so its signal is emitted directly; the text panel must stay open.
        Q_EMIT running.c().bt_cancel->clicked();
        QCOMPARE(running.program->noteArea().panelMode(), mode);
    }
    QTest::keyClick(window, Qt::Key(closeKey), Qt::KeyboardModifiers(closeModifiers));
    QCoreApplication::processEvents();
    verifyClosed(mode, false);
}

// With an action already running, the options and help signals change nothing: the mode stays
// Notes, the end button stays visible and no sound plays.
void TestSidePanelMotion::panelButtonsDoNothingWhileBusy()
{
    RunningProgram &running = start();
    QVERIFY(running.loaded);
    running.program->noteArea().startAction();
    Q_EMIT running.c().bt_op->clicked();
    Q_EMIT running.c().bt_help->clicked();
    QCOMPARE(running.program->noteArea().panelMode(), PanelMode::Notes);
    QVERIFY(running.c().bt_end->isVisible());
    QVERIFY(running.fakes.soundPlayer.played.isEmpty());
}

// Changes an option without applying it, then asks the form to exit. Answering Cancel must keep
// the program running with the panel and the change as they were. A later CloseProgram ends the
// program with the change unsaved.
void TestSidePanelMotion::closingWithTheOptionsPanelOpenAsksFirst()
{
    RunningProgram &running = start();
    QVERIFY(running.loaded);
    QTest::mouseClick(running.c().bt_op, Qt::LeftButton);
    QCoreApplication::processEvents();
    auto *animationBox = running.form().findChild<QCheckBox *>(QStringLiteral("op_check_0"));
    // The box starts unchecked, so clicking it makes an unapplied change.
    QVERIFY(!animationBox->isChecked());
    QTest::mouseClick(animationBox, Qt::LeftButton);
    QCoreApplication::processEvents();

    // The first queued answer, Cancel, goes to the exit question; Ok is left for what follows.
    running.fakes.messageBoxes.answers = {MessageAnswer::Cancel, MessageAnswer::Ok};
    Q_EMIT running.form().exitRequested();
    // Exactly one question is asked, with Ok as its default button.
    QCOMPARE(running.fakes.messageBoxes.requests.size(), 1);
    const MessageBoxRequest &question = running.fakes.messageBoxes.requests.first();
    QCOMPARE(question.text, QStringLiteral("Change to the options has not been saved.  Do you still want to "
                                           "close Quillbox program?"));
    QCOMPARE(question.buttons, MessageButtons::OkCancel);
    QCOMPARE(question.defaultButton, MessageAnswer::Ok);
    // The program goes on with the panel as it was.
    QVERIFY(!running.isEnding());
    verifyOpen(PanelMode::Options);
    QVERIFY(animationBox->isChecked());

    // Agreeing ends the program with the unapplied choice lost, as the question said.
    QVERIFY(running.program->shutdown().CloseProgram());
    QFile ini(dataDirOf(*m_dir) + QStringLiteral("quillbox.ini"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    // The saved file still holds ani_on=no, so the checked box was never written.
    QVERIFY(ini.readAll().contains("\r\nani_on=no\r\n"));
}

QTEST_MAIN(TestSidePanelMotion)
#include "tst_sidepanelmotion.moc"
