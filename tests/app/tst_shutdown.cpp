/*
 * Tests how the program ends: reading the closing colour from a keyword, the collapse geometry,
 * the closing animation, the questions about unsaved work, the end button and the window manager's
 * close, and how settings are stored. Each test starts a RunningProgram on a fresh temporary data
 * directory and drives program->shutdown() or the form's controls. The fakes record every message
 * box request and answer from a queue the test fills beforehand. Results are read from the form,
 * the fakes and the settings file on disk.
 */
#include "core/shutdown/closingeffect.h"
#include "runningprogram.h"
#include "smalldisk.h"
#include "ui/settings/settingsfilewriter.h"
#include "ui/shutdown/shutdown.h"
#include "ui/skin/consolepalette.h"
#include "ui/skin/picturebutton.h"

#include <QListWidget>
#include <QPlainTextEdit>

namespace {

// The exact text of the question asked while the options panel is open; the recorded requests are
// compared to it word for word.
const QString OptionsQuestion =
    QStringLiteral("Change to the options has not been saved.  Do you still want to close Quillbox program?");
// The exact text asked while a note is being edited or added.
const QString EditorQuestion =
    QStringLiteral("You are still in an accessing mode of a note.  Change of this note has not been saved.\n"
                   "Do you still want to close Quillbox program?");

// A file that cannot be opened reads as an empty array, so a missing settings file compares as
// empty instead of failing the helper.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// All three must hold: shutdown reports the end, the harness sees the program ending, and the main
// window is no longer shown.
bool ended(RunningProgram &running)
{
    return running.program->shutdown().hasEnded() && running.isEnding() && !running.form().isVisible();
}

} // namespace

// Every test that lets the program end stops the application's event loops for good, so every later
// wait in this process returns at once; nothing here needs a wait to last.
class TestShutdown final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test function and every data row, so no row sees notes or settings left by
    // another.
    void init();

    void closingColourFromTheKeyword_data();
    void closingColourFromTheKeyword();
    void collapseShrinksTowardsTheMiddle();
    void closingAnimationInTheKeywordsColour_data();
    void closingAnimationInTheKeywordsColour();
    void guardsAskBeforeUnsavedWorkIsLost_data();
    void guardsAskBeforeUnsavedWorkIsLost();
    void endButtonAndWindowManagerClose();
    void settingsStoredWithThePositionBeforeTheCollapse();
    void sessionEndStoresSettingsWithoutAQuestion();
    void fullDiskAtTheEndKeepsTheOldSettings();

private:
    // Replacing the pointer in init destroys the previous directory along with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestShutdown::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Values are rounded to the nearest whole number, with halves going to the even one. 0 to 15 are
// kept, -1 means no animation, and anything else or unreadable gives 1. For example, "-1.4" rounds
// to -1 (no animation), "-1.5" rounds to -2 and so falls back to 1, and "15.5" rounds to 16 and
// also gives 1.
void TestShutdown::closingColourFromTheKeyword_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("colour");
    QTest::newRow("black") << "0" << 0;
    QTest::newRow("white") << "15" << 15;
    QTest::newRow("above the palette") << "16" << 1;
    QTest::newRow("below -1") << "-2" << 1;
    QTest::newRow("no animation") << "-1" << NoClosingAnimation;
    QTest::newRow("blanks around") << "  12 " << 12;
    QTest::newRow("half rounds to even, down") << "2.5" << 2;
    QTest::newRow("half rounds to even, up") << "3.5" << 4;
    QTest::newRow("rounds into -1") << "-1.4" << NoClosingAnimation;
    QTest::newRow("rounds below -1") << "-1.5" << 1;
    QTest::newRow("rounds above 15") << "15.5" << 1;
    QTest::newRow("text") << "red" << 1;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("huge") << "1e300" << 1;
}

void TestShutdown::closingColourFromTheKeyword()
{
    QFETCH(QString, text);
    QFETCH(int, colour);
    QCOMPARE(closingColourFromKeyword(text), colour);
}

void TestShutdown::collapseShrinksTowardsTheMiddle()
{
    // The first vertical step keeps 5100 of the 6375 height (four fifths) and moves the top down
    // by 637, half of the 1275 removed, truncated.
    const QRect window(1500, 3000, 9495, 6375);
    const QList<QRect> vertical = verticalCollapseSteps(window);
    QVERIFY(!vertical.isEmpty());
    QCOMPARE(vertical.first(), QRect(1500, 3000 + 637, 9495, 5100));
    // Steps stop at the first height of 120 or less; the step before it is still taller, so no
    // step is wasted.
    QVERIFY(vertical.last().height() <= 120);
    QVERIFY(vertical.at(vertical.size() - 2).height() > 120);
    const QList<QRect> horizontal = horizontalCollapseSteps(vertical.last());
    // The first horizontal step keeps 6646 of the 9495 width (seven tenths of it is 6646.5,
    // truncated) and moves the left edge by 1424, half of what is removed, truncated.
    QCOMPARE(horizontal.first(), QRect(1500 + 1424, vertical.last().top(), 6646, vertical.last().height()));
    QVERIFY(horizontal.last().width() <= 50);
    // Both stay centred on the window's middle lines, within the truncation of each step.
    QVERIFY(qAbs(horizontal.last().center().x() - window.center().x()) <= int(horizontal.size()));
    QVERIFY(qAbs(vertical.last().center().y() - window.center().y()) <= int(vertical.size()));
    // A window already at height 120 gets no vertical steps at all.
    QVERIFY(verticalCollapseSteps(QRect(0, 0, 100, 120)).isEmpty());
}

// A null keyword means no note is saved. A protected note holds the keyword behind a password, so
// it cannot be read and the default colour 1 applies.
void TestShutdown::closingAnimationInTheKeywordsColour_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<bool>("protectedNote");
    QTest::addColumn<int>("colour"); // -1: no animation
    QTest::newRow("no keyword note") << QString() << false << 1;
    QTest::newRow("white") << "15" << false << 15;
    QTest::newRow("out of range") << "16" << false << 1;
    QTest::newRow("none") << "-1" << false << -1;
    QTest::newRow("text") << "fade out" << false << 1;
    QTest::newRow("protected note is not read") << "15" << true << 1;
}

void TestShutdown::closingAnimationInTheKeywordsColour()
{
    QFETCH(QString, keyword);
    QFETCH(bool, protectedNote);
    QFETCH(int, colour);
    {
        // The first program saves the keyword note and the settings and is destroyed at the
        // block's end, before the second one opens the same directory.
        RunningProgram setup(dataDirOf(*m_dir));
        if (!keyword.isNull()) {
            QVERIFY(setup.program->store().SaveNewNote(QStringLiteral("endz"), keyword).ok);
            if (protectedNote)
                QVERIFY(setup.program->store().Lock(1, QStringLiteral("secret"), keyword).ok);
            QVERIFY(setup.program->settingsWriter().write().ok);
        }
    }
    // A fresh start on that directory reads the keyword as it would on a real start.
    RunningProgram running(dataDirOf(*m_dir));
    QVERIFY(running.loaded);
    QVERIFY(QTest::qWaitForWindowExposed(&running.form()));
    const QSize before = running.form().size();

    // With nothing open or pending, CloseProgram ends the program without asking anything and
    // returns true.
    QVERIFY(running.program->shutdown().CloseProgram());
    QVERIFY(ended(running));
    QVERIFY(running.fakes.messageBoxes.requests.isEmpty());
    QVERIFY(!running.form().isEnabled());
    QCOMPARE(running.c().List1->count(), 0);
    // Without an animation, the list stays shown and the window keeps its size; the remaining
    // checks apply only to an animated end.
    if (colour == NoClosingAnimation) {
        QVERIFY(!running.c().List1->isHidden());
        QCOMPARE(running.form().size(), before);
        return;
    }
    QVERIFY(running.c().List1->isHidden());
    QVERIFY(running.c().bt_end->isHidden());
    // The collapsing window is painted in the palette colour the keyword named.
    QCOMPARE(running.form().palette().color(QPalette::Window), consoleColour(colour));
    QVERIFY(running.form().height() < before.height() / 4);
    QVERIFY(running.form().width() < before.width() / 4);
}

// Answers are taken from the queue in order, and the questions are expected in the same order:
// options first, then the editor. A Cancel at any question stops the close. A delete confirmation
// does not count as an open editor, so nothing is asked.
void TestShutdown::guardsAskBeforeUnsavedWorkIsLost_data()
{
    QTest::addColumn<int>("panelMode");
    QTest::addColumn<int>("pendingAction");
    QTest::addColumn<QList<int>>("answers"); // MessageAnswer
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("ends");

    // Data columns hold plain ints, so the enums are converted here and converted back in the
    // test.
    const int ok = int(MessageAnswer::Ok);
    const int cancel = int(MessageAnswer::Cancel);
    const int notes = int(PanelMode::Notes);
    const int options = int(PanelMode::Options);
    const int none = int(PendingAction::None);
    QTest::newRow("nothing open") << notes << none << QList<int>{} << QStringList{} << true;
    QTest::newRow("options, cancel") << options << none << QList<int>{cancel} << QStringList{OptionsQuestion}
                                     << false;
    QTest::newRow("options, ok") << options << none << QList<int>{ok} << QStringList{OptionsQuestion} << true;
    QTest::newRow("editing, nothing typed, cancel")
        << notes << int(PendingAction::Editing) << QList<int>{cancel} << QStringList{EditorQuestion} << false;
    QTest::newRow("adding, ok") << notes << int(PendingAction::Adding) << QList<int>{ok}
                                << QStringList{EditorQuestion} << true;
    QTest::newRow("options and editor, ok then cancel")
        << options << int(PendingAction::Editing) << QList<int>{ok, cancel}
        << QStringList{OptionsQuestion, EditorQuestion} << false;
    QTest::newRow("delete confirmation is no editor")
        << notes << int(PendingAction::DeleteConfirm) << QList<int>{} << QStringList{} << true;
}

void TestShutdown::guardsAskBeforeUnsavedWorkIsLost()
{
    QFETCH(int, panelMode);
    QFETCH(int, pendingAction);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, questions);
    QFETCH(bool, ends);

    RunningProgram running(dataDirOf(*m_dir));
    QVERIFY(running.loaded);
    // One saved note and one list entry; a list still holding 1 after a refused close shows that
    // nothing was cleared.
    QVERIFY(running.program->store().SaveNewNote(QStringLiteral("kept"), QStringLiteral("text")).ok);
    running.c().List1->addItem(QStringLiteral("kept"));
    // Marked as shown so the test can see whether ending hides the tray icon.
    running.fakes.trayIcon.shown = true;
    running.program->noteArea().startPendingAction(PendingAction(pendingAction));
    running.program->noteArea().openPanel(PanelMode(panelMode));
    for (const int answer : answers)
        running.fakes.messageBoxes.answers.append(MessageAnswer(answer));

    // CloseProgram returns whether the program actually ended.
    QCOMPARE(running.program->shutdown().CloseProgram(), ends);

    QStringList asked;
    for (const MessageBoxRequest &request : running.fakes.messageBoxes.requests) {
        asked.append(request.text);
        // Every question uses the same title, the Question icon, OK and Cancel buttons, and OK as
        // the default.
        QCOMPARE(request.title, QStringLiteral("Quillbox"));
        QCOMPARE(request.icon, MessageIcon::Question);
        QCOMPARE(request.buttons, MessageButtons::OkCancel);
        QCOMPARE(request.defaultButton, MessageAnswer::Ok);
    }
    QCOMPARE(asked, questions);
    QCOMPARE(ended(running), ends);
    // The tray icon stays only when the close was refused.
    QCOMPARE(running.fakes.trayIcon.shown, !ends);
    QCOMPARE(running.c().List1->count(), ends ? 0 : 1);
    if (!ends) {
        QVERIFY(running.form().isVisible());
        QVERIFY(running.form().isEnabled());
    }
}

void TestShutdown::endButtonAndWindowManagerClose()
{
    RunningProgram running(dataDirOf(*m_dir));
    QVERIFY(running.loaded);
    QVERIFY(QTest::qWaitForWindowExposed(&running.form()));
    Program &program = *running.program;

    // The end button waits while an action runs.
    program.noteArea().startAction();
    // With an edit pending, a handled click would ask the editor question; the empty request list
    // shows the click was ignored while the action runs.
    program.noteArea().startPendingAction(PendingAction::Editing);
    QTest::mouseClick(running.c().bt_end, Qt::LeftButton);
    // Lets any queued handling of the click run before the check.
    QCoreApplication::processEvents();
    QVERIFY(running.fakes.messageBoxes.requests.isEmpty());

    // The window manager's close asks as the program's own exit does; Cancel keeps it open.
    program.noteArea().endAction();
    running.fakes.messageBoxes.answers = {MessageAnswer::Cancel};
    // close() returns false because the close event was ignored after Cancel.
    QVERIFY(!running.form().close());
    QCOMPARE(running.fakes.messageBoxes.requests.size(), 1);
    QCOMPARE(running.fakes.messageBoxes.requests.first().text, EditorQuestion);
    QVERIFY(running.form().isVisible());

    // With the action ended, the end button asks the editor question again (the second request)
    // and the program ends.
    QTest::mouseClick(running.c().bt_end, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(running.fakes.messageBoxes.requests.size(), 2);
    QVERIFY(ended(running));
    // A later close request finds the program ended and asks nothing.
    running.form().close();
    // The count stays at 2: nothing new was asked.
    QCOMPARE(running.fakes.messageBoxes.requests.size(), 2);
}

void TestShutdown::settingsStoredWithThePositionBeforeTheCollapse()
{
    RunningProgram running(dataDirOf(*m_dir));
    QVERIFY(running.loaded);
    QVERIFY(QTest::qWaitForWindowExposed(&running.form()));
    // Turned on so the window position is written to the settings.
    running.program->settings().last_location = true;
    running.form().move(30, 45);
    // Polled because the window system may apply the move later.
    QTRY_COMPARE(running.form().pos(), QPoint(30, 45));
    // Captured before the close, because the collapse moves the window (checked below); the file
    // must hold this position and not the collapsed one.
    const QPoint twips = running.form().positionTwips();

    QVERIFY(running.program->shutdown().CloseProgram());
    QVERIFY(running.form().pos() != QPoint(30, 45));
    const QByteArray ini = fileBytes(m_dir->path() + QStringLiteral("/quillbox.ini"));
    // The settings format writes a space after the = and after the number, so the number is
    // matched whole.
    QVERIFY2(ini.contains("last_x= " + QByteArray::number(twips.x()) + " "), ini.constData());
    QVERIFY2(ini.contains("last_y= " + QByteArray::number(twips.y()) + " "), ini.constData());
}

void TestShutdown::sessionEndStoresSettingsWithoutAQuestion()
{
    RunningProgram running(dataDirOf(*m_dir));
    QVERIFY(running.loaded);
    Program &program = *running.program;
    const QString ini = m_dir->path() + QStringLiteral("/quillbox.ini");
    program.noteArea().startPendingAction(PendingAction::Editing);
    program.noteArea().openPanel(PanelMode::Options);
    running.fakes.trayIcon.shown = true;

    // Saving for the session manager keeps the program running: the logout may still be cancelled.
    program.settings().hide_start = true;
    // Writes the settings but keeps the program running and the tray icon shown.
    program.shutdown().commitSessionData();
    QVERIFY(fileBytes(ini).contains("hide_start=yes"));
    QVERIFY(running.fakes.trayIcon.shown);
    QVERIFY(!running.isEnding());

    program.settings().hide_ani = false;
    // unload ends the program and stores the settings without asking, even with an edit pending
    // and the options panel open.
    program.shutdown().unload();
    QVERIFY(fileBytes(ini).contains("hide_ani=no"));
    QVERIFY(!running.fakes.trayIcon.shown);
    QVERIFY(running.isEnding());
    QVERIFY(running.fakes.messageBoxes.requests.isEmpty());
    // Ended: a close request afterwards asks nothing.
    QVERIFY(!program.shutdown().CloseProgram());
    QVERIFY(running.fakes.messageBoxes.requests.isEmpty());
}

void TestShutdown::fullDiskAtTheEndKeepsTheOldSettings()
{
    SmallDisk disk;
    // Skipped where mounting a small tmpfs is not allowed.
    if (!disk.mounted())
        QSKIP("mounting a tmpfs is not permitted here");
    {
        RunningProgram running(disk.path());
        QVERIFY(running.loaded);
        const QByteArray before = fileBytes(disk.path() + QStringLiteral("quillbox.ini"));
        // Starting the program already wrote a settings file; these bytes are the ones that must
        // survive.
        QVERIFY(!before.isEmpty());
        // A full disk: the filler takes every block the settings file could be written to.
        QVERIFY(disk.fill());
        // Flipping a setting means a successful write would change the file.
        running.program->settings().hide_start = !running.program->settings().hide_start;
        // The test fails if this warning is not emitted, so the failed write must also be
        // reported.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("settings could not be stored")));
        QVERIFY(running.program->shutdown().CloseProgram());
        QVERIFY(ended(running));
        // Byte for byte the same: the failed write neither truncated nor replaced the old file.
        QCOMPARE(fileBytes(disk.path() + QStringLiteral("quillbox.ini")), before);
    }
}

// Creates a full QApplication, because the tests show real windows.
QTEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"
