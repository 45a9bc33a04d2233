// The real program in a real tray: an XEmbed tray host (trayer) beside a window manager on a private
// X server. The icon appears, the window stays off the taskbar however often it comes back, one
// press on the icon shows and focuses the window whatever state it was in, a double click hides it
// again, the keyboard comes back to the window after every message box, and a window started
// minimized in the full-screen layout stays minimized until it is called back.
#include "core/settings/settings.h"
#include "core/settings/writesettings.h"
#include "core/store/notecollection.h"
#include "x11session.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestX11Tray : public QObject
{
    Q_OBJECT

    // A private X server with a window manager and a tray host; problem says why there is none.
    struct TrayDesktop
    {
        X11Session x;
        QProcess host;
        QString hostWindow;
        QString problem;

        TrayDesktop()
        {
            problem = x.start();
            if (problem.isEmpty())
                problem = x.startWindowManager();
            if (!problem.isEmpty())
                return;
            if (QStandardPaths::findExecutable(u"trayer"_s).isEmpty()) {
                problem = u"trayer, the tray host, is not installed"_s;
                return;
            }
            host.setProcessEnvironment(x.environment());
            host.start(u"trayer"_s, {u"--edge"_s, u"top"_s, u"--align"_s, u"right"_s, u"--widthtype"_s,
                                     u"request"_s, u"--height"_s, u"32"_s, u"--SetDockType"_s, u"false"_s});
            QStringList hosts;
            for (QDeadlineTimer deadline(10000); hosts.isEmpty() && !deadline.hasExpired(); QTest::qWait(100))
                hosts = x.xdotool({u"search"_s, u"--onlyvisible"_s, u"--class"_s, u"trayer"_s});
            if (hosts.isEmpty())
                problem = u"trayer showed no panel"_s;
            else
                hostWindow = hosts.constFirst();
        }
        ~TrayDesktop()
        {
            host.terminate();
            host.waitForFinished();
        }
        Q_DISABLE_COPY_MOVE(TrayDesktop)

        // Starts the program on dir and returns its main window once it is shown; the empty text
        // when it does not show.
        QString startProgram(const QTemporaryDir &dir)
        {
            x.startProgram({u"--dir"_s, dir.path()});
            QStringList windows;
            for (QDeadlineTimer deadline(20000); windows.isEmpty() && !deadline.hasExpired();
                 QTest::qWait(100))
                windows = quillboxWindows();
            return windows.value(0);
        }

        QStringList quillboxWindows() const { return x.visibleWindows(u"^Quillbox$"_s); }

        // A press in the middle of the host's panel, where its one icon sits.
        void clickIcon()
        {
            int left = 0, top = 0, width = 0, height = 0;
            for (const QString &line : x.xdotool({u"getwindowgeometry"_s, u"--shell"_s, hostWindow})) {
                const QString value = line.section(QLatin1Char('='), 1);
                if (line.startsWith(u"X="_s))
                    left = value.toInt();
                else if (line.startsWith(u"Y="_s))
                    top = value.toInt();
                else if (line.startsWith(u"WIDTH="_s))
                    width = value.toInt();
                else if (line.startsWith(u"HEIGHT="_s))
                    height = value.toInt();
            }
            x.xdotool({u"mousemove"_s, QString::number(left + width / 2), QString::number(top + height / 2),
                       u"click"_s, u"1"_s});
        }

        // Alt+M hides the window, as the icon stands for it; a press on the icon brings it back and
        // gives it the keyboard.
        void hideAndBringBack(const QString &window)
        {
            keys({u"alt+m"_s});
            QTRY_VERIFY_WITH_TIMEOUT(quillboxWindows().isEmpty(), 10000);
            clickIcon();
            QTRY_VERIFY_WITH_TIMEOUT(quillboxWindows().contains(window), 10000);
            QTRY_COMPARE_WITH_TIMEOUT(x.focusedWindow(), window, 10000);
        }

        bool offTaskbar(const QString &window) const
        {
            return x.property(window, "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR");
        }

        // Whether an icon is embedded: the host's panel holds one window of its own before any.
        bool hostHoldsAnIcon() const
        {
            QProcess xwininfo;
            xwininfo.setProcessEnvironment(x.environment());
            xwininfo.start(u"xwininfo"_s, {u"-children"_s, u"-id"_s, hostWindow});
            if (!xwininfo.waitForFinished())
                return false;
            static const QRegularExpression children(u"^\\s*(\\d+) child"_s,
                                                     QRegularExpression::MultilineOption);
            return children.match(QString::fromLocal8Bit(xwininfo.readAllStandardOutput()))
                       .captured(1)
                       .toInt() > 1;
        }

        // The window's size, as "WIDTHxHEIGHT", and the screen's in the same form.
        QString windowSize(const QString &window) const
        {
            QString width, height;
            for (const QString &line : x.xdotool({u"getwindowgeometry"_s, u"--shell"_s, window})) {
                if (line.startsWith(u"WIDTH="_s))
                    width = line.section(QLatin1Char('='), 1);
                else if (line.startsWith(u"HEIGHT="_s))
                    height = line.section(QLatin1Char('='), 1);
            }
            return width + u"x"_s + height;
        }
        QString screenSize() const
        {
            return x.xdotool({u"getdisplaygeometry"_s}).value(0).replace(QLatin1Char(' '), QLatin1Char('x'));
        }

        void keys(const QStringList &names)
        {
            x.xdotool(QStringList{u"key"_s, u"--delay"_s, u"60"_s} + names);
        }
    };

    static bool writeSettings(const QTemporaryDir &dir, const Settings &settings)
    {
        return WriteSettingsFile(settings, NoteCollection(), dir.path() + u"/"_s, {}).ok;
    }

private Q_SLOTS:
    void trayIconBringsTheWindowBack()
    {
        TrayDesktop desktop;
        if (!desktop.problem.isEmpty())
            QSKIP(qPrintable(desktop.problem));
        QTemporaryDir dir;
        Settings settings;
        settings.min_tray = true;
        QVERIFY(writeSettings(dir, settings));
        const QString window = desktop.startProgram(dir);
        QVERIFY(!window.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(desktop.offTaskbar(window), 10000);

        // The window comes back off the taskbar each time, although the window manager dropped that
        // state while the window was hidden.
        for (int round = 0; round < 2; ++round) {
            desktop.x.xdotool({u"windowfocus"_s, u"--sync"_s, window});
            desktop.hideAndBringBack(window);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(desktop.offTaskbar(window), desktop.x.property(window, "_NET_WM_STATE").constData());
        }

        QTest::qWait(600); // past the double-click time, so the next two clicks are one double click
        desktop.x.xdotool({u"click"_s, u"--repeat"_s, u"2"_s, u"--delay"_s, u"60"_s, u"1"_s});
        QTRY_VERIFY_WITH_TIMEOUT(desktop.quillboxWindows().isEmpty(), 10000);
    }

    // The window was minimized by the program at start and restored by the window manager; the tray
    // came on later through the options. One press on the icon shows it whole.
    void onePressShowsAWindowOnceMinimized()
    {
        TrayDesktop desktop;
        if (!desktop.problem.isEmpty())
            QSKIP(qPrintable(desktop.problem));
        QTemporaryDir dir;
        Settings settings;
        settings.ani_on = false;
        settings.min_start = true;
        QVERIFY(writeSettings(dir, settings));
        desktop.x.startProgram({u"--dir"_s, dir.path()});
        QStringList windows;
        QTRY_VERIFY_WITH_TIMEOUT((windows = desktop.x.managedWindows(u"^Quillbox$"_s), windows.size() == 1),
                                 20000);
        QTRY_VERIFY_WITH_TIMEOUT(desktop.x.property(windows[0], "WM_STATE").contains("Iconic"), 10000);
        const QString window = windows.constFirst();
        desktop.x.xdotool({u"windowactivate"_s, u"--sync"_s, window});
        QTRY_COMPARE_WITH_TIMEOUT(desktop.x.focusedWindow(), window, 10000);

        // The options open with the focus on their first box; "Minimize to Tray" is the fourth.
        desktop.keys({u"alt+o"_s});
        QTest::qWait(500); // the panel's steps run at once without the motions, but after the key
        desktop.keys({u"Tab"_s, u"Tab"_s, u"Tab"_s, u"space"_s, u"Return"_s});
        const auto stored = [&dir] {
            QFile file(dir.filePath(u"quillbox.ini"_s));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QTRY_VERIFY_WITH_TIMEOUT(stored().contains("min_tray=yes"), 10000);
        desktop.x.xdotool({u"windowactivate"_s, u"--sync"_s, window});

        desktop.hideAndBringBack(window);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!desktop.x.property(window, "_NET_WM_STATE").contains("_NET_WM_STATE_HIDDEN"));
        QVERIFY(desktop.offTaskbar(window));
    }

    // "Minimized when Started" holds in the full-screen layout as in the normal one: the window starts
    // iconic, or only as the tray icon, and comes back filling the screen.
    void theFullScreenLayoutStartsMinimized_data()
    {
        QTest::addColumn<bool>("toTray");
        QTest::newRow("taskbar") << false;
        QTest::newRow("tray") << true;
    }
    void theFullScreenLayoutStartsMinimized()
    {
        QFETCH(const bool, toTray);
        TrayDesktop desktop;
        if (!desktop.problem.isEmpty())
            QSKIP(qPrintable(desktop.problem));
        QTemporaryDir dir;
        Settings settings;
        settings.ani_on = false;
        settings.full_screen = true;
        settings.min_start = true;
        settings.min_tray = toTray;
        QVERIFY(writeSettings(dir, settings));
        desktop.x.startProgram({u"--dir"_s, dir.path()});
        QString window;
        if (toTray) {
            // The window is never shown; a press on the icon shows it once the host holds the icon.
            QTRY_VERIFY_WITH_TIMEOUT(desktop.hostHoldsAnIcon(), 20000);
            QVERIFY(desktop.quillboxWindows().isEmpty());
            for (QDeadlineTimer deadline(20000); window.isEmpty() && !deadline.hasExpired();
                 QTest::qWait(500)) {
                desktop.clickIcon();
                window = desktop.quillboxWindows().value(0);
            }
            QVERIFY(!window.isEmpty());
        } else {
            QStringList windows;
            QTRY_VERIFY_WITH_TIMEOUT(
                (windows = desktop.x.managedWindows(u"^Quillbox$"_s), windows.size() == 1), 20000);
            window = windows.constFirst();
            QTRY_VERIFY2_WITH_TIMEOUT(desktop.x.property(window, "WM_STATE").contains("Iconic"),
                                      desktop.x.property(window, "WM_STATE").constData(), 10000);
            desktop.x.xdotool({u"windowactivate"_s, u"--sync"_s, window});
        }
        QTRY_COMPARE_WITH_TIMEOUT(desktop.x.focusedWindow(), window, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowSize(window), desktop.screenSize(), 10000);
    }

    // Printing asks first and then tells it failed (there is no printer here): two boxes in a row.
    // After the second, the keyboard is back in the main window, where Alt+M works at once.
    void theKeyboardComesBackAfterMessageBoxes()
    {
        TrayDesktop desktop;
        if (!desktop.problem.isEmpty())
            QSKIP(qPrintable(desktop.problem));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        {
            QFile note(dir.filePath(u"quil0001.nte"_s));
            QVERIFY(note.open(QIODevice::WriteOnly));
            note.write("q01001\r\n20240101120000\r\n20240101120000\r\nPrinted\r\n!text\r\n");
        }
        QFile ini(dir.filePath(u"quillbox.ini"_s));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Options]\r\nani_on=no\r\nmin_tray=yes\r\n[Notes]\r\nnote_filename=quil0001\r\n");
        ini.close();
        // No print server: the print fails with its box.
        qputenv("CUPS_SERVER", QFile::encodeName(dir.filePath(u"no-cups.sock"_s)));
        const QString window = desktop.startProgram(dir);
        qunsetenv("CUPS_SERVER");
        QVERIFY(!window.isEmpty());
        desktop.x.xdotool({u"windowfocus"_s, u"--sync"_s, window});
        desktop.x.xdotool({u"mousemove"_s, u"0"_s, u"0"_s});
        desktop.keys({u"alt+i"_s, u"Down"_s, u"alt+p"_s});

        for (const char *title : {"^Quillbox: Print$", "^Quillbox: Error: fail to print$"}) {
            QStringList boxes;
            QTRY_VERIFY_WITH_TIMEOUT(
                (boxes = desktop.x.visibleWindows(QLatin1String(title)), !boxes.isEmpty()), 10000);
            QTRY_COMPARE_WITH_TIMEOUT(desktop.x.focusedWindow(), boxes.constFirst(), 10000);
            desktop.keys({u"Return"_s});
        }
        QTRY_COMPARE_WITH_TIMEOUT(desktop.x.focusedWindow(), window, 10000);
        desktop.keys({u"alt+m"_s});
        QTRY_VERIFY_WITH_TIMEOUT(desktop.quillboxWindows().isEmpty(), 10000);
    }
};

QTEST_GUILESS_MAIN(TestX11Tray)
#include "tst_x11tray.moc"
