#pragma once

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

// A private X server (Xvfb) for driving the real program with real key and mouse events through
// xdotool. Tests skip when the machine cannot host one.
class X11Session
{
public:
    ~X11Session()
    {
        for (QProcess *process : std::as_const(m_programs)) {
            stop(*process);
            delete process;
        }
        stop(m_windowManager);
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished();
        }
    }

    // Starts the server and returns what kept it from serving (a missing tool, a server that did not
    // start), or nothing when a client can use it.
    // Xvfb picks a free display itself and writes its number to the given descriptor only once it
    // accepts connections, so nothing here races its start-up, however loaded the machine is. It
    // must not reset when its last client leaves: every xdotool call is a client, and a program
    // connecting during such a reset is refused.
    QString start()
    {
        for (const char *tool : {"Xvfb", "xdotool"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                return QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
        }
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-noreset")});
        QByteArray announced;
        const QDeadlineTimer deadline(60000);
        while (!announced.contains('\n') && m_server.state() != QProcess::NotRunning &&
               !deadline.hasExpired()) {
            m_server.waitForReadyRead(200);
            announced += m_server.readAllStandardOutput();
        }
        bool ok = false;
        const int display = announced.trimmed().toInt(&ok);
        if (!ok)
            return QStringLiteral("Xvfb announced no display: ") + serverErrors();
        m_display = QStringLiteral(":%1").arg(display);
        for (QDeadlineTimer connecting(10000); !connecting.hasExpired(); QTest::qWait(100)) {
            if (runTool({QStringLiteral("getdisplaygeometry")}).exitCode == 0)
                return {};
        }
        return QStringLiteral("no client could connect to Xvfb on %1: ").arg(m_display) + serverErrors();
    }

    // Starts a window manager that follows the desktop's window conventions (EWMH), as users have
    // one: it takes windows off screen when they are minimized and drops their states when they are
    // hidden. Returns what kept it from running, or nothing once it manages the screen.
    QString startWindowManager()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            return QStringLiteral("openbox, the window manager, is not installed");
        if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
            return QStringLiteral("xprop (x11-utils) is not installed");
        m_windowManager.setProcessEnvironment(environment());
        m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        for (QDeadlineTimer deadline(20000); !deadline.hasExpired(); QTest::qWait(100)) {
            if (property(QStringLiteral("-root"), "_NET_SUPPORTING_WM_CHECK").contains("window id"))
                return {};
            if (m_windowManager.state() == QProcess::NotRunning)
                break;
        }
        return QStringLiteral("openbox did not take the screen");
    }

    // xprop's line for one property of a window ("-root" for the root window).
    QByteArray property(const QString &window, const char *name) const
    {
        QProcess xprop;
        xprop.setProcessEnvironment(environment());
        const QStringList target = window == QStringLiteral("-root")
                                       ? QStringList{window}
                                       : QStringList{QStringLiteral("-id"), window};
        xprop.start(QStringLiteral("xprop"), target + QStringList{QLatin1String(name)});
        return xprop.waitForFinished() ? xprop.readAllStandardOutput() : QByteArray();
    }

    // The windows of that name that the window manager manages, shown or iconic; Qt's own unmapped
    // helper windows carry the program's name too.
    QStringList managedWindows(const QString &namePattern) const
    {
        QStringList managed;
        for (const QString &window :
             xdotool({QStringLiteral("search"), QStringLiteral("--name"), namePattern})) {
            if (property(window, "WM_STATE").contains("window state"))
                managed.append(window);
        }
        return managed;
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return env;
    }

    // Settings that turn the motions off: every key and click then acts at once, so the keys sent
    // need no waiting between them.
    static bool writeMotionlessSettings(const QString &settingsPath)
    {
        QFile settings(settingsPath);
        return settings.open(QIODevice::WriteOnly) && settings.write("[Options]\r\nani_on=no\r\n") > 0;
    }

    QProcess *startProgram(const QStringList &arguments)
    {
        auto *process = new QProcess;
        process->setProcessEnvironment(environment());
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(qEnvironmentVariable("QUILLBOX_PROGRAM"), arguments);
        m_programs.append(process);
        return process;
    }

    // xdotool's answer, one entry per line.
    QStringList xdotool(const QStringList &arguments) const
    {
        return QString::fromLocal8Bit(runTool(arguments).output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Keys and text as a user types them, to the window that has the keyboard.
    void keys(const QStringList &names) const
    {
        xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} + names);
    }
    void type(const QString &text) const
    {
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
    }

    // The first shown window of the program's name once one shows, or empty when none did in time.
    QString waitForMainWindow() const
    {
        QStringList windows;
        const bool shown = QTest::qWaitFor(
            [&] { return !(windows = visibleWindows(QStringLiteral("^Quillbox$"))).isEmpty(); }, 20000);
        return shown ? windows.constFirst() : QString();
    }

    QString focusedWindow() const { return xdotool({QStringLiteral("getwindowfocus")}).value(0); }

    QStringList visibleWindows(const QString &namePattern) const
    {
        return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                        namePattern});
    }

private:
    struct ToolRun
    {
        int exitCode = -1;
        QByteArray output;
    };

    static void stop(QProcess &process)
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    ToolRun runTool(const QStringList &arguments) const
    {
        QProcess tool;
        tool.setProcessEnvironment(environment());
        tool.start(QStringLiteral("xdotool"), arguments);
        if (!tool.waitForFinished() || tool.exitStatus() != QProcess::NormalExit)
            return {};
        return {tool.exitCode(), tool.readAllStandardOutput()};
    }

    QString serverErrors() { return QString::fromLocal8Bit(m_server.readAllStandardError()); }

    QProcess m_server;
    QProcess m_windowManager;
    QString m_display;
    QList<QProcess *> m_programs;
};
