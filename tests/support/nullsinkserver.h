#pragma once

// A private PulseAudio server with a null sink, and a recorder of the sink's monitor, for tests that
// listen to what the program plays.
//
// Needs the Debian packages pulseaudio, pulseaudio-utils and libcanberra-pulse; no sound card, no
// session bus and no desktop session. The server runs as the current user, root included (PulseAudio
// only warns then), with HOME, XDG_RUNTIME_DIR, XDG_CONFIG_HOME and PULSE_RUNTIME_PATH in a temporary
// directory and PULSE_SERVER naming its own socket, so it never meets a user's real sound server or
// files. When the server cannot start, whyNot() says why, for the test to skip.

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <numbers>

namespace pulsetest {
inline constexpr int SampleRate = 44100;
inline constexpr int WindowSamples = SampleRate / 25; // 40 ms
inline constexpr int LowHz = 440;
inline constexpr int HighHz = 880;
inline const QString SinkName = QStringLiteral("quillbox_test");

// A 16-bit mono PCM WAV of a sine tone at half of full scale.
inline void writeToneWav(const QString &path, int hz, double seconds)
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
inline double tonePower(const qint16 *samples, int count, int hz)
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

inline Heard classify(const qint16 *samples, int count)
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

// The server, living in `directory`, which becomes the test process's home as well: the process is
// the server's client.
class NullSinkServer final
{
public:
    explicit NullSinkServer(const QString &directory) : m_directory(directory)
    {
        for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
            qputenv(variable, m_directory.toLocal8Bit());
        qputenv("PULSE_RUNTIME_PATH", path(QStringLiteral("pulse")).toLocal8Bit());
        qputenv("PULSE_STATE_PATH", path(QStringLiteral("pulse-state")).toLocal8Bit());
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("parecord")).isEmpty()) {
            m_whyNot = QStringLiteral("pulseaudio or parecord is not installed");
            return;
        }
        start();
    }

    ~NullSinkServer() { stop(); }

    void start()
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
        m_server.start(
            QStringLiteral("pulseaudio"),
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
            m_whyNot = QStringLiteral("pulseaudio did not start: ") +
                       QString::fromLocal8Bit(m_server.readAll().right(600));
            m_address.clear();
            return;
        }
        m_whyNot.clear();
        m_address = QStringLiteral("unix:") + socket;
    }

    void stop()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished();
    }

    // Why the server is not there; empty while it runs.
    const QString &whyNot() const { return m_whyNot; }
    bool isRunning() const { return !m_address.isEmpty(); }
    // Points this process's sound clients at the server.
    void useForThisProcess() const { qputenv("PULSE_SERVER", m_address.toLocal8Bit()); }

private:
    QString path(const QString &name) const { return m_directory + QLatin1Char('/') + name; }

    QString m_directory;
    QProcess m_server;
    QString m_address;
    QString m_whyNot;
};

} // namespace pulsetest
