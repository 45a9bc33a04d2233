// Plays real sound files through the production player into a private PulseAudio server with a null
// sink, and listens to the sink's monitor with parecord.
//
// Needs the Debian packages pulseaudio, pulseaudio-utils and libcanberra-pulse; no sound card, no
// session bus and no desktop session. The server runs as the current user, root included (PulseAudio
// only warns then), with HOME, XDG_RUNTIME_DIR, XDG_CONFIG_HOME and PULSE_RUNTIME_PATH in a temporary
// directory and PULSE_SERVER naming its own socket, so it never meets a user's real sound server or
// files. When the server cannot start the tests that need it skip, saying why.

#include "seams/soundplayer.h"
#include "services/canberrasoundplayer.h"
#include "sound/eventsounds.h"
#include "sound/soundtable.h"

#include <QByteArray>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>

namespace {
constexpr int SampleRate = 44100;
constexpr int WindowSamples = SampleRate / 25; // 40 ms
constexpr int LowHz = 440;
constexpr int HighHz = 880;
const QString SinkName = QStringLiteral("quillbox_test");
// Spaces and characters beyond Latin-1 in the name must not keep a file from playing.
const QString ShortHigh = QStringLiteral("short high é ♪.wav");

// A 16-bit mono PCM WAV of a sine tone at half of full scale.
void writeToneWav(const QString &path, int hz, double seconds)
{
    const auto frames = static_cast<quint32>(seconds * SampleRate);
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + frames * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(SampleRate) << quint32(SampleRate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(frames * 2);
    for (quint32 i = 0; i < frames; ++i)
        out << static_cast<qint16>(16000 * std::sin(2 * std::numbers::pi * hz * i / SampleRate));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(wav), wav.size());
}

// The power of one frequency in a window of samples (Goertzel), normalised to the window's length.
double tonePower(const qint16 *samples, int count, int hz)
{
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hz / SampleRate);
    double previous = 0;
    double beforePrevious = 0;
    for (int i = 0; i < count; ++i) {
        const double current = samples[i] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    const double power =
        previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    return power / count / count;
}

enum class Heard
{
    Silence,
    Low,
    High,
    Unclear
};

Heard classify(const qint16 *samples, int count)
{
    double energy = 0;
    for (int i = 0; i < count; ++i)
        energy += double(samples[i]) * samples[i];
    if (std::sqrt(energy / count) < 300)
        return Heard::Silence;
    const double low = tonePower(samples, count, LowHz);
    const double high = tonePower(samples, count, HighHz);
    if (low > 4 * high)
        return Heard::Low;
    if (high > 4 * low)
        return Heard::High;
    return Heard::Unclear;
}

// Records the null sink's monitor as 16-bit mono samples and tells what was heard, 40 ms at a time.
class MonitorRecorder final
{
public:
    bool start()
    {
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput,
                         [this] { m_bytes += m_process.readAllStandardOutput(); });
        m_process.start(QStringLiteral("parecord"),
                        {QStringLiteral("--raw"), QStringLiteral("--device=%1.monitor").arg(SinkName),
                         QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(SampleRate),
                         QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
        return m_process.waitForStarted() && QTest::qWaitFor([this] { return windowCount() > 2; }, 10000);
    }

    ~MonitorRecorder()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    int windowCount() const { return int(m_bytes.size() / 2 / WindowSamples); }

    Heard window(int index) const
    {
        return classify(reinterpret_cast<const qint16 *>(m_bytes.constData()) +
                            qsizetype(index) * WindowSamples,
                        WindowSamples);
    }

    // The first window from `from` on where `what` was heard, or -1.
    int find(Heard what, int from) const
    {
        for (int i = from; i < windowCount(); ++i) {
            if (window(i) == what)
                return i;
        }
        return -1;
    }

    bool endsInSilence(int windows) const
    {
        if (windowCount() < windows)
            return false;
        for (int i = windowCount() - windows; i < windowCount(); ++i) {
            if (window(i) != Heard::Silence)
                return false;
        }
        return true;
    }

private:
    QProcess m_process;
    QByteArray m_bytes;
};
} // namespace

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
    void startServer();
    void stopServer();
    void requireServer();
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QProcess m_server;
    QString m_serverAddress;
    QString m_whyNoServer;
};

void TestCanberraSoundPlayer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    writeToneWav(path(QStringLiteral("long-low.wav")), LowHz, 30);
    writeToneWav(path(ShortHigh), HighHz, 0.3);
    QFile corrupt(path(QStringLiteral("corrupt.wav")));
    QVERIFY(corrupt.open(QIODevice::WriteOnly));
    QVERIFY(corrupt.write("RIFF, then text instead of a sound") > 0);
    corrupt.close();

    // The test process is the server's client: it and the server share one private home.
    for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, m_dir.path().toLocal8Bit());
    qputenv("PULSE_RUNTIME_PATH", path(QStringLiteral("pulse")).toLocal8Bit());
    qputenv("PULSE_STATE_PATH", path(QStringLiteral("pulse-state")).toLocal8Bit());

    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("parecord")).isEmpty()) {
        m_whyNoServer = QStringLiteral("pulseaudio or parecord is not installed");
        return;
    }
    startServer();
}

void TestCanberraSoundPlayer::startServer()
{
    const QString socket = path(QStringLiteral("server"));
    QFile::remove(socket);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &variable : {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY")})
        environment.remove(variable);
    // Keeps the server off any session bus of the machine.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + path(QStringLiteral("no-bus")));
    m_server.setProcessEnvironment(environment);
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("--daemonize=no"), QStringLiteral("--system=no"), QStringLiteral("-n"),
                    QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                    QStringLiteral("--realtime=no"), QStringLiteral("--high-priority=no"),
                    QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-target=stderr"),
                    QStringLiteral("--load=module-null-sink sink_name=") + SinkName,
                    QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket});
    // The socket comes last, so once it exists the sink is there too.
    if (!m_server.waitForStarted() ||
        !QTest::qWaitFor([&] { return QFile::exists(socket) || m_server.state() != QProcess::Running; },
                         15000) ||
        m_server.state() != QProcess::Running) {
        m_whyNoServer = QStringLiteral("pulseaudio did not start: ") +
                        QString::fromLocal8Bit(m_server.readAll().right(600));
        m_serverAddress.clear();
        return;
    }
    m_serverAddress = QStringLiteral("unix:") + socket;
}

void TestCanberraSoundPlayer::stopServer()
{
    m_server.terminate();
    if (!m_server.waitForFinished(5000))
        m_server.kill();
    m_server.waitForFinished();
}

void TestCanberraSoundPlayer::cleanupTestCase()
{
    stopServer();
}

void TestCanberraSoundPlayer::requireServer()
{
    if (m_serverAddress.isEmpty())
        QSKIP(qPrintable(m_whyNoServer));
    qputenv("PULSE_SERVER", m_serverAddress.toLocal8Bit());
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
    const int before = recorder.windowCount();
    sounds.playSoundEvent(SoundEvent::AddNote);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.find(Heard::High, before) >= 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.endsInSilence(10), 10000);
    QCOMPARE(recorder.find(Heard::Low, before), -1);
}

void TestCanberraSoundPlayer::nextRequestCutsOffTheSoundPlaying_data()
{
    QTest::addColumn<QString>("nextFile");
    QTest::addColumn<bool>("nextIsHeard");

    QTest::newRow("another event's sound") << ShortHigh << true;
    QTest::newRow("an event with a missing file") << QStringLiteral("missing.wav") << false;
    QTest::newRow("an event with a file that is no sound") << QStringLiteral("corrupt.wav") << false;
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
    const int cut = recorder.windowCount();
    sounds.playSoundEvent(SoundEvent::EditNote);

    // The low tone lasts 30 s: only cutting it off lets the sink fall silent in time.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.endsInSilence(15), 10000);
    const int high = recorder.find(Heard::High, cut);
    QCOMPARE(high >= 0, nextIsHeard);
    if (nextIsHeard)
        QCOMPARE(recorder.find(Heard::Low, high), -1);
}

void TestCanberraSoundPlayer::soundComesBackAfterTheServerRestarts()
{
    requireServer();
    const QString sound = path(ShortHigh);
    CanberraSoundPlayer player;
    player.play(sound);

    stopServer();
    startServer();
    requireServer();
    MonitorRecorder recorder;
    QVERIFY2(recorder.start(), "parecord records nothing from the null sink");
    const int before = recorder.windowCount();
    player.play(sound);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.find(Heard::High, before) >= 0, 10000);
}

void TestCanberraSoundPlayer::withoutAServerNeitherCrashesNorWaits()
{
    qputenv("PULSE_SERVER", QStringLiteral("unix:%1").arg(path(QStringLiteral("nowhere"))).toLocal8Bit());
    CanberraSoundPlayer player;
    QElapsedTimer timer;
    timer.start();
    player.play(path(ShortHigh));
    player.play(path(ShortHigh));
    player.stop();
    // A guard against waiting for a server, not a speed target: the benchmark measures the speed.
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QStringLiteral("play waited %1 ms").arg(timer.elapsed())));
}

QTEST_GUILESS_MAIN(TestCanberraSoundPlayer)
#include "tst_canberrasoundplayer.moc"
