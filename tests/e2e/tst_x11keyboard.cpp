// The real program on a real X server, driven by the keyboard alone: a note added with Alt+A, its
// subject and content typed, kept with F9, locked with a password after a refusal, and the program
// ended with Alt+X; the files on disk are read back byte by byte.
#include "x11session.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestX11Keyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsANoteWithTheKeyboardAlone()
    {
        X11Session x;
        if (const QString problem = x.start(); !problem.isEmpty())
            QSKIP(qPrintable(problem));
        QTemporaryDir dir;
        QFile settings(dir.filePath(QStringLiteral("quillbox.ini")));
        QVERIFY(X11Session::writeMotionlessSettings(settings.fileName()));

        QProcess *program = x.startProgram({QStringLiteral("--dir"), dir.path()});
        const QString mainWindow = x.waitForMainWindow();
        QVERIFY(!mainWindow.isEmpty());
        x.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), mainWindow});
        const auto keys = [&x](const QStringList &names) {
            x.xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} +
                      names);
        };
        const auto type = [&x](const QString &text) {
            x.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
        };
        // Typed straight after Alt+A, while the editor may still be opening.
        keys({QStringLiteral("alt+a")});
        type(QStringLiteral("Bank"));
        keys({QStringLiteral("Return")});
        type(QStringLiteral("pin 1234"));
        keys({QStringLiteral("Return")});
        type(QStringLiteral("card 5678"));
        keys({QStringLiteral("F9")});

        const QString notePath = dir.filePath(QStringLiteral("quil0001.nte"));
        const auto noteBytes = [&notePath] {
            QFile note(notePath);
            return note.open(QIODevice::ReadOnly) ? note.readAll() : QByteArray();
        };
        QTRY_VERIFY_WITH_TIMEOUT(!noteBytes().isEmpty(), 10000);
        static const QRegularExpression layout(
            QStringLiteral("^q01001\r\n(\\d{14})\r\n\\1\r\nBank\r\n!pin 1234\r\ncard 5678\r\n$"));
        QVERIFY2(layout.match(QString::fromLatin1(noteBytes())).hasMatch(), noteBytes().constData());

        // The protection dialog opens under its own title, as the window list shows it. The pointer
        // leaves every window: the keyboard must come back to the dialog after its message box, and
        // to the main window after the dialog, through the program alone.
        keys({QStringLiteral("alt+l")});
        QStringList dialogs;
        QTRY_VERIFY_WITH_TIMEOUT((dialogs = x.visibleWindows(QStringLiteral("Lock")), !dialogs.isEmpty()),
                                 10000);
        const QString dialog = dialogs.constFirst();
        QCOMPARE(x.xdotool({QStringLiteral("getwindowname"), dialog}),
                 QStringList{QStringLiteral("Quillbox - Lock")});
        x.xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
        // A window shows before it takes the keyboard: keys go out once it has it, as a user's would.
        QTRY_COMPARE_WITH_TIMEOUT(x.focusedWindow(), dialog, 10000);
        // Return takes the first box to the second, and there asks for the empty password's refusal.
        keys({QStringLiteral("Return"), QStringLiteral("Return")});
        QStringList boxes;
        QTRY_VERIFY_WITH_TIMEOUT(
            (boxes = x.visibleWindows(QStringLiteral("^Quillbox: Lock$")), !boxes.isEmpty()), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(x.focusedWindow(), boxes.constFirst(), 10000);
        keys({QStringLiteral("Return")});
        QTRY_COMPARE_WITH_TIMEOUT(x.focusedWindow(), dialog, 10000);
        type(QStringLiteral("abc"));
        keys({QStringLiteral("Tab")});
        type(QStringLiteral("abc"));
        keys({QStringLiteral("Return")});
        // Locked: the content no longer starts with the plain mark, and none of it shows.
        QTRY_VERIFY_WITH_TIMEOUT(!noteBytes().contains("\r\nBank\r\n!"), 10000);
        QVERIFY(noteBytes().startsWith("q01001\r\n"));
        QVERIFY(noteBytes().contains("\r\nBank\r\n"));
        QVERIFY(!noteBytes().contains("pin 1234"));

        QTRY_COMPARE_WITH_TIMEOUT(x.focusedWindow(), mainWindow, 10000);
        keys({QStringLiteral("alt+x")});
        QVERIFY(program->waitForFinished(20000));
        QCOMPARE(program->exitCode(), 0);

        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray ini = settings.readAll();
        QVERIFY(ini.contains("\r\nani_on=no\r\n"));
        QVERIFY(ini.endsWith("[Notes]\r\nsort_mode= 0 \r\nnote_filename=quil0001\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestX11Keyboard)
#include "tst_x11keyboard.moc"
