// The real program read from outside through AT-SPI, as the Orca screen reader reads it, on a private
// X server and a private session bus: its window, its buttons with their "press" action, its text
// boxes and the date strip all have roles and names, and a press from outside runs the button.
#include "x11session.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestAtSpiTree : public QObject
{
    Q_OBJECT

    // A session bus of its own, so that the test neither needs nor disturbs a desktop's bus.
    QProcess m_bus;
    QString m_busAddress;

    QProcessEnvironment environment(const X11Session &x) const
    {
        QProcessEnvironment env = x.environment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        return env;
    }

    // Debian's own interpreter, where python3-pyatspi installs, even when another python3 comes first.
    static QString python()
    {
        return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                 : QStringLiteral("python3");
    }

    struct Reading
    {
        int exitCode = -1;
        QStringList lines;
        QString errors;
    };

    Reading readTree(const X11Session &x, const QStringList &arguments) const
    {
        QProcess reader;
        reader.setProcessEnvironment(environment(x));
        reader.start(python(), QStringList{qEnvironmentVariable("QUILLBOX_SOURCE_DIR") +
                                           QStringLiteral("/tests/e2e/atspitree.py")} +
                                   arguments);
        if (!reader.waitForFinished(60000))
            return {};
        return {
            reader.exitCode(),
            QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
            QString::fromUtf8(reader.readAllStandardError())};
    }

    // The element lines "role|name|actions|showing" without their depth.
    static QStringList elements(const QStringList &lines)
    {
        QStringList result;
        for (const QString &line : lines)
            result << line.section(QLatin1Char('|'), 1);
        return result;
    }

    QString startBus()
    {
        for (const char *tool : {"dbus-daemon", "/usr/libexec/at-spi-bus-launcher"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty() &&
                !QFile::exists(QLatin1String(tool)))
                return QStringLiteral("%1 is not installed (packages dbus, at-spi2-core)")
                    .arg(QLatin1String(tool));
        }
        QProcess probe;
        probe.start(python(), {QStringLiteral("-c"), QStringLiteral("import pyatspi")});
        if (!probe.waitForFinished() || probe.exitCode() != 0)
            return QStringLiteral("python3 cannot import pyatspi (package python3-pyatspi)");
        m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                    QStringLiteral("--print-address=1")});
        QByteArray address;
        for (QDeadlineTimer deadline(20000); !address.contains('\n') && !deadline.hasExpired();) {
            m_bus.waitForReadyRead(200);
            address += m_bus.readAllStandardOutput();
        }
        m_busAddress = QString::fromUtf8(address.trimmed());
        return m_busAddress.isEmpty() ? QStringLiteral("the private session bus did not start") : QString();
    }

private Q_SLOTS:
    void cleanupTestCase()
    {
        if (m_bus.state() != QProcess::NotRunning) {
            m_bus.terminate();
            m_bus.waitForFinished();
        }
    }

    void screenReaderSeesAndPressesEveryButton()
    {
        X11Session x;
        if (const QString problem = x.start(); !problem.isEmpty())
            QSKIP(qPrintable(problem));
        if (const QString problem = startBus(); !problem.isEmpty())
            QSKIP(qPrintable(problem));
        QTemporaryDir dir;
        QProcess program;
        program.setProcessEnvironment(environment(x));
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(qEnvironmentVariable("QUILLBOX_PROGRAM"), {QStringLiteral("--dir"), dir.path()});
        QTRY_VERIFY_WITH_TIMEOUT(!x.visibleWindows(QStringLiteral("^Quillbox$")).isEmpty(), 20000);

        Reading tree;
        QTRY_VERIFY_WITH_TIMEOUT(
            (tree = readTree(x, {QStringLiteral("dump")}),
             elements(tree.lines).contains(QStringLiteral("push button|Add note|press|showing"))),
            30000);
        const QStringList shown = elements(tree.lines);
        QVERIFY2(shown.contains(QStringLiteral("frame|Quillbox||showing")),
                 qPrintable(tree.lines.join(u'\n')));
        for (const char *button :
             {"Exit", "Date display", "Hide notes", "Add note", "Edit note", "Delete note", "Lock note",
              "Print note", "Note content", "Options", "Help", "About", "Minimize"})
            QVERIFY2(
                shown.contains(QStringLiteral("push button|%1|press|showing").arg(QLatin1String(button))),
                button);
        QVERIFY(
            shown.filter(QRegularExpression(QStringLiteral("^label\\|\\d\\d-\\d\\d\\.\\d{4}\\|"))).size() ==
            1);
        QVERIFY(!shown.filter(QRegularExpression(QStringLiteral("^list\\|Notes\\|"))).isEmpty());
        // No element that can be pressed is a nameless filler.
        QVERIFY(shown.filter(QRegularExpression(QStringLiteral("^filler\\|\\|press"))).isEmpty());

        // Pressed from outside, Add note opens the editor with its subject box.
        QCOMPARE(readTree(x, {QStringLiteral("press"), QStringLiteral("Add note")}).exitCode, 0);
        QTRY_VERIFY_WITH_TIMEOUT(
            (tree = readTree(x, {QStringLiteral("dump")}),
             !elements(tree.lines)
                  .filter(QRegularExpression(QStringLiteral("^text\\|Subject\\|.*\\|showing$")))
                  .isEmpty()),
            20000);

        program.terminate();
        if (!program.waitForFinished(10000))
            program.kill();
    }
};

QTEST_GUILESS_MAIN(TestAtSpiTree)
#include "tst_atspitree.moc"
