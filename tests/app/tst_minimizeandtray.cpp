/*
 * Tests how the main window minimizes, hides to the tray and comes back, and what right clicks on
 * the side buttons launch. Each test begins with startWith, which first runs the program on the
 * temporary data directory only to write the chosen min_tray and min_start into its settings, then
 * starts the run the test uses on that same directory, so its load reads them. The fake tray icon
 * is driven with click and read back through shown, lastToolTip, windowInTaskbar and
 * showsMinimized, while the fake command launcher records what would have been started or opened.
 * cleanup destroys the run after every test so each starts fresh.
 */
#include "runningprogram.h"
#include "ui/settings/settingsfilewriter.h"
#include "ui/skin/dialogframe.h"
#include "ui/skin/picturebutton.h"
#include "ui/tray/minimizeandtray.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

// Minimizing, the tray icon, the start-up states they give, and the right clicks of the side
// buttons that start commands.
class TestMinimizeAndTray final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Made anew by each startWith and reset by cleanup; run(), tray() and form() dereference it,
    // so they may only be used after startWith.
    std::unique_ptr<RunningProgram> m_run;
    RunningProgram &run() { return *m_run; }
    FakeTrayIcon &tray() { return run().fakes.trayIcon; }
    Form1 &form() { return run().form(); }

    // Starts the program on a data directory whose settings ask for the given start.
    void startWith(bool minTray, bool minStart, bool trayAvailable = true)
    {
        {
            // The inner block destroys this first run before the run the test uses is made on the
            // same directory.
            RunningProgram first(dataDirOf(m_dir));
            QVERIFY(first.loaded);
            first.program->settings().min_tray = minTray;
            first.program->settings().min_start = minStart;
            QVERIFY(first.program->settingsWriter().write().ok);
        }
        // trayAvailable false lets a test start as if the desktop had no system tray.
        m_run = std::make_unique<RunningProgram>(dataDirOf(m_dir),
                                                 RunningProgramParts{.trayAvailable = trayAvailable});
    }

    // Presses at (3, 3), inside the button, with no modifier keys.
    void rightClick(QWidget *button) { QTest::mouseClick(button, Qt::RightButton, {}, QPoint(3, 3)); }

private Q_SLOTS:
    void cleanup() { m_run.reset(); }

    void minimizeWithoutTray()
    {
        startWith(false, false);
        QVERIFY(run().loaded);
        QVERIFY(!tray().shown);
        // With min_tray off the minimize button minimizes rather than hides: the window stays
        // visible; QTRY polls because the minimized state arrives later.
        QTest::mouseClick(run().c().bt_min, Qt::LeftButton, {}, QPoint(3, 3));
        QCoreApplication::processEvents();
        QTRY_VERIFY(form().isMinimized());
        QVERIFY(form().isVisible());
        // The tray's left press brings it back.
        tray().click(TrayMessage::LeftPress);
        QTRY_VERIFY(!form().isMinimized());
    }

    void minimizeToTheTray()
    {
        startWith(true, false);
        QVERIFY(run().loaded);
        QVERIFY(tray().shown);
        // The tooltip is "Quillbox - " (11 characters) plus the data directory, cut to 63
        // characters, so only 52 characters of a long temporary path are kept.
        QCOMPARE(tray().lastToolTip, (u"Quillbox - "_s + run().directory()).left(63));
        QVERIFY(!tray().windowInTaskbar);
        QVERIFY(form().isVisible());

        // Alt+M goes to the window handle, through the window's own key handling; with min_tray on
        // it hides the window instead of minimizing it.
        QTest::keyClick(form().windowHandle(), Qt::Key_M, Qt::AltModifier);
        QCoreApplication::processEvents();
        QTRY_VERIFY(!form().isVisible());
        // The window manager forgets the hidden window's taskbar state, and the program's minimize of
        // long ago may still stand in the window's hints: both are set again as it shows.
        tray().windowInTaskbar = true;
        tray().showsMinimized = true;
        tray().click(TrayMessage::LeftPress);
        QTRY_VERIFY(form().isVisible());
        QVERIFY(!tray().windowInTaskbar);
        QVERIFY(!tray().showsMinimized);
        // On a shown window DoubleClick hides it and RightClick brings it back, so the tray
        // toggles the window rather than only restoring it.
        tray().click(TrayMessage::DoubleClick);
        QTRY_VERIFY(!form().isVisible());
        tray().click(TrayMessage::RightClick);
        QTRY_VERIFY(form().isVisible());
        tray().click(TrayMessage(700)); // any other message does nothing
        QVERIFY(form().isVisible());
    }

    void titleMenuMinimizes()
    {
        startWith(true, false);
        // The title bar menu's signal takes the same path as the minimize button and hides the
        // window to the tray.
        Q_EMIT form().minimizeRequested();
        QTRY_VERIFY(!form().isVisible());
    }

    void withoutATrayTheWindowOnlyMinimizes()
    {
        // Both settings ask for the tray, but with none available the window starts minimized in
        // the taskbar instead of hidden, and the minimize button only minimizes.
        startWith(true, true, false);
        QVERIFY(!tray().shown);
        QVERIFY(tray().windowInTaskbar);
        QVERIFY(form().isVisible());
        QVERIFY(form().isMinimized());
        form().showNormal();
        QTest::mouseClick(run().c().bt_min, Qt::LeftButton, {}, QPoint(3, 3));
        QCoreApplication::processEvents();
        QTRY_VERIFY(form().isMinimized());
        QVERIFY(form().isVisible());
    }

    // The four rows cover each pair of settings: only both together hide the window, min_start
    // alone minimizes it, and min_tray alone shows the tray beside a normal window.
    void startStates_data()
    {
        QTest::addColumn<bool>("minTray");
        QTest::addColumn<bool>("minStart");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("minimized");
        QTest::newRow("normal") << false << false << true << false;
        QTest::newRow("tray") << true << false << true << false;
        QTest::newRow("minimized") << false << true << true << true;
        QTest::newRow("tray only") << true << true << false << false;
    }
    void startStates()
    {
        QFETCH(bool, minTray);
        QFETCH(bool, minStart);
        QFETCH(bool, visible);
        QFETCH(bool, minimized);
        startWith(minTray, minStart);
        QVERIFY(m_run->program);
        QCOMPARE(tray().shown, minTray);
        QCOMPARE(form().isVisible(), visible);
        QCOMPARE(form().isMinimized(), minimized);
        // A window started minimized or hidden must not take the activation.
        if (minStart)
            QVERIFY(QApplication::activeWindow() != &form());
    }

    void aDialogTakesTheTraysFocus()
    {
        startWith(true, false);
        // A dialog is open over a disabled main window; tray clicks must then leave the window
        // shown.
        DialogFrame dialog(DialogKind::Note, run().skin(), form().frameOptions(), &form());
        form().setEnabled(false);
        dialog.show();
        tray().click(TrayMessage::DoubleClick);
        QVERIFY(form().isVisible());
        tray().click(TrayMessage::LeftPress);
        QVERIFY(form().isVisible());
        form().setEnabled(true);
    }

    void trayMessagesDoNotNest()
    {
        startWith(true, false);
        QTest::keyClick(form().windowHandle(), Qt::Key_M, Qt::AltModifier);
        QCoreApplication::processEvents();
        QTRY_VERIFY(!form().isVisible());
        // A message that comes while one is handled (here, from inside the sound it plays) is dropped.
        QObject guard;
        // guard is the receiver, so the connection ends with the test; the lambda sends a
        // DoubleClick from inside the handling of the LeftPress, which would hide the window again
        // if it were not dropped.
        connect(&form(), &Form1::soundEventRequested, &guard,
                [this] { tray().click(TrayMessage::DoubleClick); });
        tray().click(TrayMessage::LeftPress);
        QTRY_VERIFY(form().isVisible());
        // Waiting lets a late handling of the nested message show up as a hidden window.
        QTest::qWait(50);
        QVERIFY(form().isVisible());
    }

    void rightClicksStartTheirDefaults()
    {
        startWith(false, false);
        FakeCommandLauncher &launcher = run().fakes.commandLauncher;
        // Two settings programs are listed as installed; the launcher's log shows which one a
        // right click chooses.
        launcher.installed = {u"xfce4-settings-manager"_s, u"systemsettings"_s};
        rightClick(run().c().bt_min);
        QCoreApplication::processEvents();
        rightClick(run().c().bt_op);
        QCoreApplication::processEvents();
        rightClick(run().c().bt_help);
        QCoreApplication::processEvents();
        rightClick(run().c().bt_about);
        QCoreApplication::processEvents();
        rightClick(run().c().bt_content);
        QCoreApplication::processEvents();
        using Started = QPair<QString, QStringList>;
        // Commands started and folders opened are logged apart, each in the order of the clicks;
        // of the two installed settings programs only systemsettings is started.
        QCOMPARE(launcher.started,
                 QList<Started>({{u"xdg-screensaver"_s, {u"activate"_s}}, {u"systemsettings"_s, {}}}));
        QCOMPARE(
            launcher.opened,
            QStringList({QDir::homePath(), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                         run().directory()}));
        // The window stays as it was, and the next left click minimizes.
        QVERIFY(!form().isMinimized());
        QTest::mouseClick(run().c().bt_min, Qt::LeftButton, {}, QPoint(3, 3));
        QCoreApplication::processEvents();
        QTRY_VERIFY(form().isMinimized());
    }

    void keywordNotesNameTheCommands()
    {
        startWith(false, false);
        FakeCommandLauncher &launcher = run().fakes.commandLauncher;
        // A note whose subject is one of these keywords gives its button's right click a command:
        // the first line of its text, split into words with the double quotes keeping one argument
        // together; the second line is not used.
        const QStringList keywords = {u"minimizez"_s, u"optionsz"_s, u"helpz"_s, u"aboutz"_s};
        for (const QString &keyword : keywords)
            run().program->store().SaveNewNote(keyword, u"my-tool --from \""_s + keyword +
                                                            u" note\" ; rm x\r\nsecond line"_s);
        // Refills the note list after the notes were saved straight into the store.
        run().program->noteListRows().fill();
        for (PictureButton *button :
             {run().c().bt_min, run().c().bt_op, run().c().bt_help, run().c().bt_about})
            rightClick(button);
        QCoreApplication::processEvents();
        QCOMPARE(launcher.started.size(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(launcher.started.at(i).first, u"my-tool"_s);
            // Split as words, never given to a shell: the ";" is an argument like any other.
            QCOMPARE(launcher.started.at(i).second,
                     QStringList({u"--from"_s, keywords.at(i) + u" note"_s, u";"_s, u"rm"_s, u"x"_s}));
        }
        // With a keyword note no folder is opened; bt_content has no keyword here and is not
        // clicked.
        QVERIFY(launcher.opened.isEmpty());
    }
};

QTEST_MAIN(TestMinimizeAndTray)
#include "tst_minimizeandtray.moc"
