// The real program on a real X server, driven by the keyboard alone: a note added with Alt+A, its
// subject and content typed, kept with F9, the protection dialog opened and left, and the program
// ended with Alt+X; the files on disk are then read back byte by byte.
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
        // Without the motions every key acts at once, so the typed keys need no waiting between them.
        QFile settings(dir.filePath(QStringLiteral("quillbox.ini")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[Options]\r\nani_on=no\r\n");
        settings.close();

        QProcess *program = x.startProgram({QStringLiteral("--dir"), dir.path()});
        QStringList windows;
        QTRY_VERIFY_WITH_TIMEOUT(
            (windows = x.visibleWindows(QStringLiteral("^Quillbox$")), !windows.isEmpty()), 20000);
        x.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windows.constFirst()});
        const auto keys = [&x](const QStringList &names) {
            x.xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} +
                      names);
        };
        const auto type = [&x](const QString &text) {
            x.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
        };
        keys({QStringLiteral("alt+a")});
        type(QStringLiteral("Bank"));
        keys({QStringLiteral("Return")});
        type(QStringLiteral("pin 1234"));
        keys({QStringLiteral("Return")});
        type(QStringLiteral("card 5678"));
        keys({QStringLiteral("F9")});

        const QString notePath = dir.filePath(QStringLiteral("quil0001.nte"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(notePath), 10000);
        // The protection dialog opens under its own title, as the window list shows it, and Esc
        // leaves it.
        keys({QStringLiteral("alt+l")});
        QStringList dialogs;
        QTRY_VERIFY_WITH_TIMEOUT((dialogs = x.visibleWindows(QStringLiteral("Lock")), !dialogs.isEmpty()),
                                 10000);
        QCOMPARE(x.xdotool({QStringLiteral("getwindowname"), dialogs.constFirst()}),
                 QStringList{QStringLiteral("Quillbox - Lock")});
        keys({QStringLiteral("Escape")});
        QTRY_VERIFY_WITH_TIMEOUT(x.visibleWindows(QStringLiteral("Lock")).isEmpty(), 10000);
        keys({QStringLiteral("alt+x")});
        QVERIFY(program->waitForFinished(20000));
        QCOMPARE(program->exitCode(), 0);

        QFile note(notePath);
        QVERIFY(note.open(QIODevice::ReadOnly));
        const QByteArray bytes = note.readAll();
        static const QRegularExpression layout(
            QStringLiteral("^q01001\r\n(\\d{14})\r\n\\1\r\nBank\r\n!pin 1234\r\ncard 5678\r\n$"));
        QVERIFY2(layout.match(QString::fromLatin1(bytes)).hasMatch(), bytes.constData());

        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray ini = settings.readAll();
        QVERIFY(ini.contains("\r\nani_on=no\r\n"));
        QVERIFY(ini.endsWith("[Notes]\r\nsort_mode= 0 \r\nnote_filename=quil0001\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestX11Keyboard)
#include "tst_x11keyboard.moc"
