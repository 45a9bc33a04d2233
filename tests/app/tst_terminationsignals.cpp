// SIGTERM, SIGHUP and SIGINT end the program as the end of the desktop session does: the settings
// are written, and the lock on the data directory goes.
#include "app/singleinstance.h"
#include "app/terminationsignals.h"
#include "core/startup/machinelocal.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

namespace {

// Made by hand: a few lines, open to everyone. The program writes every setting it holds.
const QByteArray HandMadeSettings = "[Notes]\r\nsort_mode= 0 \r\nnote_filename=quil0001\r\n";

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestTerminationSignals final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // raise sends each signal to this process; the watcher reports them through its received
    // signal in the order they came.
    void signalsArriveInTheEventLoop()
    {
        TerminationSignals watcher;
        QVERIFY(watcher.isWatching());
        QSignalSpy received(&watcher, &TerminationSignals::received);
        for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT})
            QCOMPARE(::raise(signalNumber), 0);
        // Polled because the signals reach the event loop later than raise returns.
        QTRY_COMPARE(received.size(), 3);
        QCOMPARE(received[0].first().toInt(), SIGTERM);
        QCOMPARE(received[1].first().toInt(), SIGHUP);
        QCOMPARE(received[2].first().toInt(), SIGINT);
    }

    void realProgramStoresSettingsAndLetsGo_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void realProgramStoresSettingsAndLetsGo()
    {
        QFETCH(int, signalNumber);
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("quillbox.ini"));
        QString error;
        const QString lock =
            SingleInstance::lockFilePath(dir.path() + QLatin1Char('/'), machineRuntimeDirectory(&error));
        {
            QFile note(dir.filePath(QStringLiteral("quil0001.nte")));
            QVERIFY(note.open(QIODevice::WriteOnly));
            // One note already on disk, and a hand-made settings file next to it.
            note.write("q01001\r\n20240101120000\r\n20240101120000\r\nKept\r\n!text\r\n");
            QFile settings(ini);
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write(HandMadeSettings);
        }
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(qEnvironmentVariable("QUILLBOX_PROGRAM"), {QStringLiteral("--dir"), dir.path()});
        QVERIFY(program.waitForStarted());
        // The signals are watched before the lock is taken.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lock), 30000);
        QCOMPARE(program.state(), QProcess::Running);
        // The settings file is untouched until the signal arrives.
        QCOMPARE(readAll(ini), HandMadeSettings);

        QCOMPARE(::kill(pid_t(program.processId()), signalNumber), 0);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // A normal exit with code 0, as at the end of a session.
        QCOMPARE(program.exitCode(), 0);
        const QByteArray written = readAll(ini);
        // date_mode was not in the hand-made file, so its presence shows the settings were written
        // in full, and the note's name was kept.
        QVERIFY2(written.contains("date_mode") && written.contains("note_filename=quil0001"),
                 written.constData());
        // The lock is removed when the program ends.
        QVERIFY(!QFile::exists(lock));
    }
};

QTEST_GUILESS_MAIN(TestTerminationSignals)
#include "tst_terminationsignals.moc"
