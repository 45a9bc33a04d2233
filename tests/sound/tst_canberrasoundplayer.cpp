// Plays real sound files through the production player into a private PulseAudio server with a null
// sink, and listens to the sink's monitor with parecord.
//
// The server and the recorder are nullsinkserver.h's.

#include "core/seams/soundplayer.h"
#include "core/sound/soundtable.h"
#include "nullsinkserver.h"
#include "services/plugins/canberrasoundplayer.h"
#include "ui/sound/eventsounds.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Spaces and characters beyond Latin-1 in the name must not keep a file from playing.
const QString ShortHigh = QStringLiteral("short high é ♪.wav");
} // namespace

using namespace pulsetest;

class TestCanberraSoundPlayer final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void playsAnEventsSound();
    void nextRequestCutsOffTheSoundPlaying_data();
    void nextRequestCutsOffTheSoundPlaying();
    void soundComesBackAfterTheServerRestarts();
    void withoutAServerNeitherCrashesNorWaits();

private:
    void requireServer();
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Holds the generated sound files and is the directory handed to the server. It lives for the
    // whole test case.
    QTemporaryDir m_dir;
    // One server is started in initTestCase for all the tests, and it is stopped in
    // cleanupTestCase.
    std::unique_ptr<NullSinkServer> m_server;
};

void TestCanberraSoundPlayer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A 30-second low tone, long enough to still be playing when the next request has to cut it
    // off.
    writeToneWav(path(QStringLiteral("long-low.wav")), LowHz, 30);
    writeToneWav(path(ShortHigh), HighHz, 0.3);
    QFile corrupt(path(QStringLiteral("corrupt.wav")));
    QVERIFY(corrupt.open(QIODevice::WriteOnly));
    // The file begins with "RIFF" and continues with text, so it is a file that is not a sound.
    QVERIFY(corrupt.write("RIFF, then text instead of a sound") > 0);
    corrupt.close();
    // The server is created after the files. If it fails to start, each test that calls
    // requireServer is skipped with its reason.
    m_server = std::make_unique<NullSinkServer>(m_dir.path());
}

void TestCanberraSoundPlayer::cleanupTestCase()
{
    m_server.reset();
}

void TestCanberraSoundPlayer::requireServer()
{
    if (!m_server->isRunning())
        QSKIP(qPrintable(m_server->whyNot()));
    // Points this process at the private server. It is called before each recorder and player is
    // made, so they reach that server.
    m_server->useForThisProcess();
}

void TestCanberraSoundPlayer::playsAnEventsSound()
{
    requireServer();
    MonitorRecorder recorder;
    QVERIFY2(recorder.start(), "parecord records nothing from the null sink");

    SoundTable table;
    table.setFile(SoundEvent::AddNote, SoundTable::Column::Active, path(ShortHigh));
    CanberraSoundPlayer player;
    EventSounds sounds(player, table, [] { return true; });
    // Records the window count before the request, so that find only looks at what was recorded
    // after it.
    const int before = recorder.windowCount();
    sounds.playSoundEvent(SoundEvent::AddNote);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.find(Heard::High, before) >= 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.endsInSilence(10), 10000);
    // The long low file is not assigned to AddNote here, so no low tone should appear.
    QCOMPARE(recorder.find(Heard::Low, before), -1);
}

void TestCanberraSoundPlayer::nextRequestCutsOffTheSoundPlaying_data()
{
    QTest::addColumn<QString>("nextFile");
    QTest::addColumn<bool>("nextIsHeard");

    QTest::newRow("another event's sound") << ShortHigh << true;
    QTest::newRow("an event with a missing file") << QStringLiteral("missing.wav") << false;
    QTest::newRow("an event with a file that is no sound") << QStringLiteral("corrupt.wav") << false;
    // An empty file leaves EditNote unassigned, and the request is then expected to act as Stop.
    QTest::newRow("an unassigned event, as Stop") << QString() << false;
}

void TestCanberraSoundPlayer::nextRequestCutsOffTheSoundPlaying()
{
    QFETCH(QString, nextFile);
    QFETCH(bool, nextIsHeard);

    requireServer();
    MonitorRecorder recorder;
    QVERIFY2(recorder.start(), "parecord records nothing from the null sink");

    SoundTable table;
    table.setFile(SoundEvent::AddNote, SoundTable::Column::Active, path(QStringLiteral("long-low.wav")));
    table.setFile(SoundEvent::EditNote, SoundTable::Column::Active,
                  nextFile.isEmpty() ? QString() : path(nextFile));
    CanberraSoundPlayer player;
    EventSounds sounds(player, table, [] { return true; });

    sounds.playSoundEvent(SoundEvent::AddNote);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.find(Heard::Low, 0) >= 0, 10000);
    // The window count taken just before the cutting request. The high tone is only searched for
    // after this point.
    const int cut = recorder.windowCount();
    sounds.playSoundEvent(SoundEvent::EditNote);

    // The low tone lasts 30 s: only cutting it off lets the sink fall silent in time.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.endsInSilence(15), 10000);
    const int high = recorder.find(Heard::High, cut);
    QCOMPARE(high >= 0, nextIsHeard);
    // If the high tone is heard, no low tone may appear after it, so the low tone really was cut
    // off and did not resume.
    if (nextIsHeard)
        QCOMPARE(recorder.find(Heard::Low, high), -1);
}

void TestCanberraSoundPlayer::soundComesBackAfterTheServerRestarts()
{
    requireServer();
    const QString sound = path(ShortHigh);
    CanberraSoundPlayer player;
    // The player is used once on the first server, so the next play has to reach the restarted
    // one.
    player.play(sound);

    m_server->stop();
    m_server->start();
    // Called again because the restarted server may fail, and because the process has to be
    // pointed at the server once more.
    requireServer();
    MonitorRecorder recorder;
    QVERIFY2(recorder.start(), "parecord records nothing from the null sink");
    const int before = recorder.windowCount();
    player.play(sound);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.find(Heard::High, before) >= 0, 10000);
}

void TestCanberraSoundPlayer::withoutAServerNeitherCrashesNorWaits()
{
    // Points at a socket in the temporary directory that does not exist. The variable stays set
    // for the rest of the process, and this test is declared last.
    qputenv("PULSE_SERVER", QStringLiteral("unix:%1").arg(path(QStringLiteral("nowhere"))).toLocal8Bit());
    CanberraSoundPlayer player;
    QElapsedTimer timer;
    timer.start();
    player.play(path(ShortHigh));
    player.play(path(ShortHigh));
    // Stop is called as well, to check that it also returns without a server.
    player.stop();
    // A guard against waiting for a server, not a speed target: the benchmark measures the speed.
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QStringLiteral("play waited %1 ms").arg(timer.elapsed())));
}

// Needs no widgets, so the test runs with a QCoreApplication.
QTEST_GUILESS_MAIN(TestCanberraSoundPlayer)
#include "tst_canberrasoundplayer.moc"
