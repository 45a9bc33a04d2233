// The real program in a real tray: an XEmbed tray host (trayer) on a private X server. The icon
// appears, the window leaves the taskbar, a click on the icon shows and focuses the window, a
// double click hides it again.
#include "core/settings/settings.h"
#include "core/settings/writesettings.h"
#include "core/store/notecollection.h"
#include "x11session.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestX11Tray : public QObject
{
    Q_OBJECT

    static QStringList quillboxWindows(const X11Session &x) { return x.visibleWindows(u"^Quillbox$"_s); }

    // The middle of the host's panel, where its one icon sits.
    static QPoint iconPlace(const X11Session &x, const QString &host)
    {
        int left = 0, top = 0, width = 0, height = 0;
        for (const QString &line : x.xdotool({u"getwindowgeometry"_s, u"--shell"_s, host})) {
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
        return {left + width / 2, top + height / 2};
    }

private Q_SLOTS:
    void trayIconBringsTheWindowBack()
    {
        X11Session x;
        if (const QString problem = x.start(); !problem.isEmpty())
            QSKIP(qPrintable(problem));
        if (QStandardPaths::findExecutable(u"trayer"_s).isEmpty())
            QSKIP("trayer, the tray host, is not installed");
        QProcess host;
        host.setProcessEnvironment(x.environment());
        host.start(u"trayer"_s, {u"--edge"_s, u"top"_s, u"--align"_s, u"right"_s, u"--widthtype"_s,
                                 u"request"_s, u"--height"_s, u"32"_s, u"--SetDockType"_s, u"false"_s});
        QVERIFY(host.waitForStarted());
        QStringList hosts;
        QTRY_VERIFY_WITH_TIMEOUT(
            (hosts = x.xdotool({u"search"_s, u"--onlyvisible"_s, u"--class"_s, u"trayer"_s}),
             !hosts.isEmpty()),
            10000);

        QTemporaryDir dir;
        Settings settings;
        settings.min_tray = true;
        QVERIFY(WriteSettingsFile(settings, NoteCollection(), dir.path() + u"/"_s, {}).ok);
        x.startProgram({u"--dir"_s, dir.path()});
        QTRY_VERIFY_WITH_TIMEOUT(!quillboxWindows(x).isEmpty(), 20000);
        const QString window = quillboxWindows(x).first();

        // While the icon is there, the window asks to stay off the taskbar.
        QProcess xprop;
        xprop.setProcessEnvironment(x.environment());
        xprop.start(u"xprop"_s, {u"-id"_s, window, u"_NET_WM_STATE"_s});
        if (xprop.waitForFinished())
            QVERIFY(xprop.readAllStandardOutput().contains("_NET_WM_STATE_SKIP_TASKBAR"));
        else
            qInfo("xprop (x11-utils) is missing: the taskbar state is not checked");

        // Alt+M hides the window: the icon stands for it.
        x.xdotool({u"windowfocus"_s, u"--sync"_s, window});
        x.xdotool({u"key"_s, u"alt+m"_s});
        QTRY_VERIFY_WITH_TIMEOUT(quillboxWindows(x).isEmpty(), 10000);

        const QPoint icon = iconPlace(x, hosts.first());
        x.xdotool({u"mousemove"_s, QString::number(icon.x()), QString::number(icon.y()), u"click"_s, u"1"_s});
        QTRY_VERIFY_WITH_TIMEOUT(quillboxWindows(x).contains(window), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(x.focusedWindow(), window, 10000);

        QTest::qWait(600); // past the double-click time, so the next two clicks are one double click
        x.xdotool({u"click"_s, u"--repeat"_s, u"2"_s, u"--delay"_s, u"60"_s, u"1"_s});
        QTRY_VERIFY_WITH_TIMEOUT(quillboxWindows(x).isEmpty(), 10000);

        host.terminate();
        host.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestX11Tray)
#include "tst_x11tray.moc"
