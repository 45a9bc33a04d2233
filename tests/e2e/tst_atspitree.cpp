// The real program read from outside through AT-SPI, as the Orca screen reader reads it, on a private
// X server and a private session bus: its window, its buttons with their "press" action, its text
// boxes, the date strip and the fields of the dialogs all have roles and names, a press from outside
// runs the button, and the keyboard focus is always on a control that is shown.
#include "x11session.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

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

    void startReader(QProcess &reader, const X11Session &x, const QStringList &arguments) const
    {
        reader.setProcessEnvironment(environment(x));
        reader.start(python(), QStringList{qEnvironmentVariable("QUILLBOX_SOURCE_DIR") +
                                           QStringLiteral("/tests/e2e/atspitree.py")} +
                                   arguments);
    }

    Reading readTree(const X11Session &x, const QStringList &arguments) const
    {
        QProcess reader;
        startReader(reader, x, arguments);
        if (!reader.waitForFinished(60000))
            return {};
        return {
            reader.exitCode(),
            QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
            QString::fromUtf8(reader.readAllStandardError())};
    }

    // Reads the tree until a reading passes the check or the time is up, and gives that reading. The
    // bus may answer a reading with part of the tree while the window changes (its scan line, the
    // date), so a check is made on one reading, never on a fresh one read after it.
    template <typename Check>
    Reading readUntil(const X11Session &x, const QStringList &arguments, Check check, int milliseconds) const
    {
        Reading reading;
        for (QDeadlineTimer deadline(milliseconds);
             !check(reading = readTree(x, arguments)) && !deadline.hasExpired();)
            QTest::qWait(100);
        return reading;
    }

    // The element lines "role|name|actions|showing" without their depth.
    static QStringList elements(const QStringList &lines)
    {
        QStringList result;
        for (const QString &line : lines)
            result << line.section(QLatin1Char('|'), 1);
        return result;
    }

    // The program on a private X server and the private bus, on a data directory of its own; it ends
    // with the run.
    struct Run
    {
        X11Session x;
        QTemporaryDir dir;
        QProcess program;

        ~Run()
        {
            program.terminate();
            if (!program.waitForFinished(10000))
                program.kill();
        }
    };

    // Starts the X server and the bus; what kept them from running, or nothing.
    QString startServers(Run &run)
    {
        if (const QString problem = run.x.start(); !problem.isEmpty())
            return problem;
        return startBus();
    }

    void startProgram(Run &run) const
    {
        run.program.setProcessEnvironment(environment(run.x));
        run.program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.program.start(qEnvironmentVariable("QUILLBOX_PROGRAM"),
                          {QStringLiteral("--dir"), run.dir.path()});
    }

    // Once for all the tests.
    QString startBus()
    {
        if (m_bus.state() != QProcess::NotRunning)
            return {};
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
        Run run;
        if (const QString problem = startServers(run); !problem.isEmpty())
            QSKIP(qPrintable(problem));
        const X11Session &x = run.x;
        startProgram(run);
        QTRY_VERIFY_WITH_TIMEOUT(!x.visibleWindows(QStringLiteral("^Quillbox$")).isEmpty(), 20000);

        // The tree is read until one reading holds every control of the window, each named, pressable
        // and showing.
        const QStringList buttons{u"Exit"_s,         u"Date display"_s, u"Hide notes"_s, u"Add note"_s,
                                  u"Edit note"_s,    u"Delete note"_s,  u"Lock note"_s,  u"Print note"_s,
                                  u"Note content"_s, u"Options"_s,      u"Help"_s,       u"About"_s,
                                  u"Minimize"_s};
        Reading tree;
        QStringList shown;
        const auto missing = [&] {
            QStringList absent;
            if (!shown.contains(QStringLiteral("frame|Quillbox||showing")))
                absent << u"the frame"_s;
            for (const QString &button : buttons) {
                if (!shown.contains(QStringLiteral("push button|%1|press|showing").arg(button)))
                    absent << button;
            }
            if (shown.filter(QRegularExpression(QStringLiteral("^list\\|Notes\\|"))).isEmpty())
                absent << u"the note list"_s;
            return absent;
        };
        tree = readUntil(
            x, {QStringLiteral("dump")},
            [&](const Reading &reading) {
                shown = elements(reading.lines);
                return missing().isEmpty();
            },
            30000);
        QVERIFY2(missing().isEmpty(), qPrintable(missing().join(u", ") + u"\n"_s + tree.lines.join(u'\n')));
        QVERIFY(
            shown.filter(QRegularExpression(QStringLiteral("^label\\|\\d\\d-\\d\\d\\.\\d{4}\\|"))).size() ==
            1);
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
    }

    // Beyond the buttons: the list's menu is in the tree with its items while it is open, a row chosen
    // from outside shows its note, and the protection dialog is announced by its use.
    void screenReaderReachesTheMenuRowsAndSearchDialog()
    {
        Run run;
        if (const QString problem = startServers(run); !problem.isEmpty())
            QSKIP(qPrintable(problem));
        const X11Session &x = run.x;
        const QTemporaryDir &dir = run.dir;
        QVERIFY(X11Session::writeMotionlessSettings(dir.filePath(QStringLiteral("quillbox.ini"))));
        startProgram(run);
        const QString mainWindow = x.waitForMainWindow();
        QVERIFY(!mainWindow.isEmpty());
        x.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), mainWindow});
        for (const QString &subject : {QStringLiteral("first"), QStringLiteral("second")}) {
            x.keys({QStringLiteral("alt+a")});
            x.type(subject);
            x.keys({QStringLiteral("Return")});
            x.type(subject + QStringLiteral(" words"));
            x.keys({QStringLiteral("F9")});
        }
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(QStringLiteral("quil0002.nte"))), 20000);

        Reading tree;
        const auto treeShows = [&](const QString &pattern) {
            tree = readTree(x, {QStringLiteral("dump")});
            return !elements(tree.lines).filter(QRegularExpression(pattern)).isEmpty();
        };
        x.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), mainWindow, QStringLiteral("60"),
                   QStringLiteral("120")});
        x.keys({QStringLiteral("F2")});
        QTRY_VERIFY_WITH_TIMEOUT(treeShows(QStringLiteral("^popup menu\\|Note list menu\\|")), 20000);
        for (const char *item : {"Edit", "Sort", "Move", "Search Subject", "Properties"})
            QVERIFY2(!elements(tree.lines)
                          .filter(QRegularExpression(
                              QStringLiteral("^menu( item)?\\|%1\\|").arg(QLatin1String(item))))
                          .isEmpty(),
                     qPrintable(tree.lines.join(u'\n')));
        x.keys({QStringLiteral("Escape")});

        QCOMPARE(readTree(x, {QStringLiteral("act"), QStringLiteral("list item"), QStringLiteral("first")})
                     .exitCode,
                 0);
        QTRY_COMPARE_WITH_TIMEOUT(readTree(x, {QStringLiteral("text"), QStringLiteral("Note content")}).lines,
                                  QStringList{QStringLiteral("first words")}, 20000);

        x.keys({QStringLiteral("F3")});
        QTRY_VERIFY_WITH_TIMEOUT(treeShows(QStringLiteral("^dialog\\|Quillbox - Search\\|")), 20000);
        x.keys({QStringLiteral("Escape")});
        QTRY_VERIFY_WITH_TIMEOUT(!treeShows(QStringLiteral("^dialog\\|Quillbox - Search\\|")), 20000);
    }

    // The fields of the dialogs the options open are named for a screen reader: each dialog is
    // opened by its key, as a user opens it, and read while it is on screen.
    void screenReaderNamesTheDialogFields()
    {
        Run run;
        if (const QString problem = startServers(run); !problem.isEmpty())
            QSKIP(qPrintable(problem));
        const X11Session &x = run.x;
        {
            QFile settings(run.dir.filePath(QStringLiteral("quillbox.ini")));
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write("[Options]\r\nani_on=no\r\nsound_on=yes\r\n");
        }
        startProgram(run);
        const QString mainWindow = x.waitForMainWindow();
        QVERIFY(!mainWindow.isEmpty());
        x.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), mainWindow});
        Reading tree;
        const auto showsFields = [&](const QStringList &names) {
            tree = readTree(x, {QStringLiteral("dump")});
            const QStringList shown = elements(tree.lines);
            return std::all_of(names.cbegin(), names.cend(), [&shown](const QString &name) {
                return !shown
                            .filter(QRegularExpression(
                                QStringLiteral("^(text|list|combo box)\\|%1\\|.*\\|showing$")
                                    .arg(QRegularExpression::escape(name))))
                            .isEmpty();
            });
        };
        QVERIFY(!readUntil(
                     x, {QStringLiteral("focus")},
                     [](const Reading &reading) { return !reading.lines.isEmpty(); }, 30000)
                     .lines.isEmpty());
        x.keys({QStringLiteral("alt+o")});
        QTest::qWait(500); // the panel's steps run at once without the motions, but after the key

        // "Note &List" opens the font dialog and closes with Esc; "C&hange Sounds" opens the sound
        // dialog, whose "&Browse ..." opens the sound folder dialog over it.
        x.keys({QStringLiteral("alt+l")});
        QTRY_VERIFY2_WITH_TIMEOUT(showsFields({QStringLiteral("Font"), QStringLiteral("Fonts"),
                                               QStringLiteral("Size"), QStringLiteral("Sizes")}),
                                  qPrintable(tree.lines.join(u'\n')), 20000);
        x.keys({QStringLiteral("Escape")});
        QTRY_VERIFY_WITH_TIMEOUT(!showsFields({QStringLiteral("Fonts")}), 20000);
        x.keys({QStringLiteral("alt+h")});
        QTRY_VERIFY2_WITH_TIMEOUT(showsFields({QStringLiteral("Event"), QStringLiteral("Sound File")}),
                                  qPrintable(tree.lines.join(u'\n')), 20000);
        x.keys({QStringLiteral("alt+b")});
        QTRY_VERIFY2_WITH_TIMEOUT(showsFields({QStringLiteral("Sound files"), QStringLiteral("Folders")}),
                                  qPrintable(tree.lines.join(u'\n')), 20000);
    }

    // The keyboard focus sits on a shown control when the options panel covers the note list that
    // had it, and again when Esc closes the panel over the control that had it there.
    void theFocusLeavesWhatAPanelHides()
    {
        Run run;
        if (const QString problem = startServers(run); !problem.isEmpty())
            QSKIP(qPrintable(problem));
        const X11Session &x = run.x;
        QVERIFY(X11Session::writeMotionlessSettings(run.dir.filePath(QStringLiteral("quillbox.ini"))));
        startProgram(run);
        const QString mainWindow = x.waitForMainWindow();
        QVERIFY(!mainWindow.isEmpty());
        x.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), mainWindow});
        const auto focus = [&] { return readTree(x, {QStringLiteral("focus")}).lines; };
        const auto randomDigitsShown = [&] {
            return !elements(readTree(x, {QStringLiteral("dump")}).lines)
                        .filter(QRegularExpression(QStringLiteral("\\|Random digits\\|.*\\|showing$")))
                        .isEmpty();
        };
        QTRY_COMPARE_WITH_TIMEOUT(focus().value(0).section(QLatin1Char('|'), 0, 0), QStringLiteral("list"),
                                  30000);

        x.keys({QStringLiteral("alt+o")});
        QTRY_VERIFY_WITH_TIMEOUT(randomDigitsShown(), 20000);
        QStringList focused;
        QTRY_VERIFY2_WITH_TIMEOUT((focused = focus(), focused.size() == 1 && focused.constFirst().endsWith(
                                                                                 QLatin1String("|showing"))),
                                  qPrintable(focused.join(u'\n')), 10000);

        // The control the panel gave the focus to is hidden with it.
        x.keys({QStringLiteral("Escape")});
        QTRY_VERIFY_WITH_TIMEOUT(!randomDigitsShown(), 20000);
        QTRY_VERIFY2_WITH_TIMEOUT((focused = focus(), focused.size() == 1 && focused.constFirst().endsWith(
                                                                                 QLatin1String("|showing"))),
                                  qPrintable(focused.join(u'\n')), 10000);
    }
};

QTEST_GUILESS_MAIN(TestAtSpiTree)
#include "tst_atspitree.moc"
