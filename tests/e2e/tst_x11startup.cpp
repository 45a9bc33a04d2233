// The real program on a real X server: it opens its window on a fresh data directory, and a second
// copy on the same directory says so and ends when its box is answered with the keyboard; a settings
// file that cannot be read stops the start the same way. Each refusal ends with exit code 1.
#include "x11session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestX11Startup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsAndRefusesASecondCopy()
    {
        X11Session x;
        // A machine that cannot host an X server at all says why and skips; a program that cannot use
        // a working one fails below.
        if (const QString problem = x.start(); !problem.isEmpty())
            QSKIP(qPrintable(problem));
        QTemporaryDir dir;
        QProcess *first = x.startProgram({QStringLiteral("--dir"), dir.path()});
        QTRY_VERIFY_WITH_TIMEOUT(!x.visibleWindows(QStringLiteral("^Quillbox$")).isEmpty(), 20000);
        QTRY_VERIFY(QFile::exists(dir.filePath(QStringLiteral("quillbox.ini"))));
        const QStringList before = x.visibleWindows(QStringLiteral("^Quillbox$"));

        QProcess *second = x.startProgram({QStringLiteral("--dir"), dir.path()});
        QStringList boxes;
        QTRY_VERIFY_WITH_TIMEOUT(
            (boxes = x.visibleWindows(QStringLiteral("^Quillbox$")), boxes.size() > before.size()), 20000);
        QString box;
        for (const QString &window : std::as_const(boxes)) {
            if (!before.contains(window))
                box = window;
        }
        // No window manager runs: give the box the focus directly, then press Return as a user would.
        x.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), box});
        x.xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitCode(), 1);
        QCOMPARE(first->state(), QProcess::Running);
    }

    void unreadableSettingsStopTheStart()
    {
        X11Session x;
        if (const QString problem = x.start(); !problem.isEmpty())
            QSKIP(qPrintable(problem));
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("quillbox.ini")));
        QProcess *program = x.startProgram({QStringLiteral("--dir"), dir.path()});
        QStringList boxes;
        QTRY_VERIFY_WITH_TIMEOUT((boxes = x.visibleWindows(QStringLiteral("^Quillbox$")), !boxes.isEmpty()),
                                 20000);
        x.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), boxes.constFirst()});
        x.xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        QVERIFY(program->waitForFinished(10000));
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 1);
    }
};

QTEST_GUILESS_MAIN(TestX11Startup)
#include "tst_x11startup.moc"
