/*
 * Drives one syncthing process in its own temporary home for tests that pair two instances. Calls
 * go in order: generate() makes keys and learns the device id, the configuration version and two
 * free ports; configure() writes a configuration that names the peer, so it needs the peer's
 * generate() first; start() runs syncthing serve. After that, answers(), inSync(), pause() and
 * resume() speak HTTP to the REST API on the GUI port, sending the API key from generate(). All
 * files live under one QTemporaryDir, home/ for configuration and folder/ for the shared notes.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// One Syncthing instance of a private pair that keeps one folder in step on this machine. It reaches
// no address but 127.0.0.1: discovery, relays, NAT traversal, usage and crash reports and upgrades
// are off, and it listens, serves its REST API and dials only there. The folder keeps conflict copies
// (maxConflicts 10): with 0 one side's version of a note changed on both would vanish.
class PrivateSyncthing
{
public:
    // Used as folder id and label in the configuration and in the REST queries; both sides must
    // share the same id for the folder to be shared.
    static constexpr QLatin1StringView FolderId{"quillbox"};

    // The name becomes this device's name in the configuration and part of its API key.
    explicit PrivateSyncthing(const QString &name) : m_name(name) {}

    // Gives syncthing ten seconds to shut down after terminate before killing it.
    ~PrivateSyncthing()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(10000)) {
                m_process.kill();
                m_process.waitForFinished();
            }
        }
    }

    // The keys and the device id, made without network traffic. Empty when it worked, else why not.
    QString generate()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("syncthing")).isEmpty())
            return QStringLiteral("syncthing is not installed");
        // A notes folder others cannot read, as the program makes its own; the program would warn
        // about a wider one in a box at start.
        if (!m_home.isValid() || !QDir().mkpath(folder()) ||
            !QFile::setPermissions(folder(),
                                   QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            return QStringLiteral("no temporary directory");
        // Runs with environment(), so HOME points into the temporary directory and nothing under
        // the real home is read or written.
        QProcess generator;
        generator.setProcessEnvironment(environment());
        generator.start(QStringLiteral("syncthing"),
                        {QStringLiteral("generate"), QStringLiteral("--home=") + home(),
                         QStringLiteral("--no-default-folder"), QStringLiteral("--skip-port-probing")});
        // Gives up after sixty seconds, or on a nonzero exit code.
        if (!generator.waitForFinished(60000) || generator.exitCode() != 0)
            return QStringLiteral("syncthing generate failed: ") +
                   QString::fromLocal8Bit(generator.readAll());
        const QByteArray config = readFile(home() + QStringLiteral("/config.xml"));
        // The first device element in the freshly generated config.xml is this instance's own,
        // with an id of at least 50 capitals, digits and dashes.
        static const QRegularExpression device(QStringLiteral("<device id=\"([A-Z0-9-]{50,})\""));
        // Kept so configure() writes the same schema version the installed syncthing generated,
        // and no migration runs at start.
        static const QRegularExpression version(QStringLiteral("<configuration version=\"(\\d+)\""));
        m_deviceId = device.match(QString::fromUtf8(config)).captured(1);
        m_configVersion = version.match(QString::fromUtf8(config)).captured(1);
        // Two distinct ports are picked: one for the sync protocol and one for the GUI and REST
        // API.
        m_port = freePort();
        m_guiPort = freePort();
        // Derived from the name, so two instances with different names hold different keys.
        m_apiKey = QStringLiteral("quillbox-test-key-") + m_name;
        if (m_deviceId.isEmpty() || m_configVersion.isEmpty() || m_port == 0 || m_guiPort == 0)
            return QStringLiteral("syncthing generate wrote no device id");
        return {};
    }

    // The whole configuration, written before the first start. dial: this side connects to the peer;
    // the other waits (two sides dialling each other at once stall both handshakes).
    bool configure(const PrivateSyncthing &peer, bool dial, const QByteArray &ignorePatterns)
    {
        // Lists both devices under the folder, which is what shares it between them.
        const QString folderDevices = QStringLiteral("<device id=\"%1\"></device><device id=\"%2\"></device>")
                                          .arg(m_deviceId, peer.m_deviceId);
        // The first arg() call fills %1 to %8 at once; each later single arg() replaces the lowest
        // marker left, so the GUI port goes to %9, the API key to %10 and the listen port to %11.
        // The short rescan, watcher and reconnection intervals keep changes and reconnections
        // within seconds.
        const QString config =
            QStringLiteral(
                "<configuration version=\"%1\">\n"
                "<folder id=\"%2\" label=\"%2\" path=\"%3\" type=\"sendreceive\" rescanIntervalS=\"5\" "
                "fsWatcherEnabled=\"true\" fsWatcherDelayS=\"1\" ignorePerms=\"false\" "
                "autoNormalize=\"true\">"
                "%4<maxConflicts>10</maxConflicts></folder>\n"
                "<device id=\"%5\" name=\"%6\" compression=\"metadata\" "
                "introducer=\"false\"><address>dynamic</address></device>\n"
                "<device id=\"%7\" name=\"peer\" compression=\"metadata\" "
                "introducer=\"false\"><address>%8</address></device>\n"
                "<gui enabled=\"true\" "
                "tls=\"false\"><address>127.0.0.1:%9</address><apikey>%10</apikey></gui>\n"
                "<options><listenAddress>tcp://127.0.0.1:%11</listenAddress>"
                "<globalAnnounceEnabled>false</globalAnnounceEnabled><localAnnounceEnabled>false</"
                "localAnnounceEnabled>"
                "<relaysEnabled>false</relaysEnabled><natEnabled>false</natEnabled>"
                "<crashReportingEnabled>false</crashReportingEnabled><announceLANAddresses>false</"
                "announceLANAddresses>"
                "<urAccepted>-1</urAccepted><autoUpgradeIntervalH>0</autoUpgradeIntervalH>"
                "<stunKeepaliveStartS>0</stunKeepaliveStartS><startBrowser>false</startBrowser>"
                "<reconnectionIntervalS>1</reconnectionIntervalS></options>\n"
                "</configuration>\n")
                .arg(m_configVersion, FolderId, folder(), folderDevices, m_deviceId, m_name, peer.m_deviceId,
                     dial ? QStringLiteral("tcp://127.0.0.1:%1").arg(peer.m_port) : QStringLiteral("dynamic"))
                .arg(m_guiPort)
                .arg(m_apiKey)
                .arg(m_port);
        // Stops at the first failing step. The .stfolder directory is the marker syncthing expects
        // in a folder's root, and .stignore takes the caller's patterns as given.
        return writeFile(home() + QStringLiteral("/config.xml"), config.toUtf8()) &&
               QDir().mkpath(folder() + QStringLiteral("/.stfolder")) &&
               writeFile(folder() + QStringLiteral("/.stignore"), ignorePatterns);
    }

    // Needs generate() and configure() first. Returns once the process is running, not once it
    // answers; answers() tells that.
    bool start()
    {
        m_process.setProcessEnvironment(environment());
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral("syncthing"),
                        {QStringLiteral("serve"), QStringLiteral("--home=") + home(),
                         QStringLiteral("--no-browser"), QStringLiteral("--no-restart"),
                         QStringLiteral("--no-upgrade")});
        // The process stays in m_process until the destructor stops it.
        return m_process.waitForStarted();
    }

    // Any failure gives an empty body, so this stays false until the REST API is up.
    bool answers() { return get(QStringLiteral("/rest/system/ping")).contains("pong"); }

    // This side has everything and the peer has everything of this side.
    bool inSync(const PrivateSyncthing &peer)
    {
        // state idle with needTotalItems 0 means this side needs nothing; a missing field reads as
        // -1 instead of 0. A completion of exactly 100 for the peer means the peer has everything
        // this side has.
        const QJsonObject status =
            QJsonDocument::fromJson(get(QStringLiteral("/rest/db/status?folder=") + FolderId)).object();
        const QJsonObject completion =
            QJsonDocument::fromJson(get(QStringLiteral("/rest/db/completion?folder=") + FolderId +
                                        QStringLiteral("&device=") + peer.m_deviceId))
                .object();
        return status.value(QStringLiteral("state")).toString() == QStringLiteral("idle") &&
               status.value(QStringLiteral("needTotalItems")).toInt(-1) == 0 &&
               completion.value(QStringLiteral("completion")).toDouble() == 100.0;
    }

    // Stops and starts meeting the peer; pausing the side that dials parts the two.
    void pause() { post(QStringLiteral("/rest/system/pause")); }
    // The body of the answer is not read.
    void resume() { post(QStringLiteral("/rest/system/resume")); }

    // The synced folder, a sibling of home() inside the same temporary directory.
    QString folder() const { return m_home.path() + QStringLiteral("/folder"); }

private:
    // Syncthing's configuration and keys, passed as --home to every command.
    QString home() const { return m_home.path() + QStringLiteral("/home"); }

    // Proxy variables are removed so that no proxy set for the test's user takes part in
    // syncthing's connections.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("STNOUPGRADE"), QStringLiteral("1"));
        env.insert(QStringLiteral("STNODEFAULTFOLDER"), QStringLiteral("1"));
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.remove(QStringLiteral("all_proxy"));
        env.remove(QStringLiteral("http_proxy"));
        env.remove(QStringLiteral("https_proxy"));
        return env;
    }

    // A port of 127.0.0.1 that nothing listens on now.
    static quint16 freePort()
    {
        // Binding to port 0 lets the kernel choose a free port, getsockname reads which one it
        // was, and closing the socket releases it for syncthing. Any failure gives 0, which
        // generate() reports.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = loopback(0);
        socklen_t length = sizeof address;
        const bool ok = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0 &&
                        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0;
        if (fd >= 0)
            ::close(fd);
        return ok ? ntohs(address.sin_port) : 0;
    }

    // Port and address are stored in network byte order, as sockaddr_in requires.
    static sockaddr_in loopback(quint16 port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    // An unreadable file gives an empty array, so the matches in generate() find nothing.
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // True only when the file opened and every byte was written.
    static bool writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QByteArray get(const QString &path) { return request("GET", path); }
    // The answer is discarded.
    void post(const QString &path) { request("POST", path); }

    // A plain HTTP/1.0 exchange with the REST API on 127.0.0.1; the body, or empty on any failure.
    QByteArray request(const QByteArray &method, const QString &path)
    {
        // HTTP/1.0 makes the server close the connection after its answer, which ends the read
        // loop; the X-API-Key header is what the API checks.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return {};
        const sockaddr_in address = loopback(m_guiPort);
        QByteArray answer;
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
            const QByteArray message = method + ' ' + path.toUtf8() +
                                       " HTTP/1.0\r\nHost: 127.0.0.1\r\nX-API-Key: " + m_apiKey.toUtf8() +
                                       "\r\nContent-Length: 0\r\n\r\n";
            // A short write is treated as failure and nothing is read.
            if (::write(fd, message.constData(), size_t(message.size())) == message.size()) {
                char buffer[4096];
                for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
                    answer.append(buffer, got);
            }
        }
        ::close(fd);
        // Headers end at the first blank line; for "HTTP/1.0 200 OK\r\n…\r\n\r\n{…}" the body is
        // "{…}". The status code is not checked, so an error page's body is returned as it is.
        const qsizetype body = answer.indexOf("\r\n\r\n");
        return body < 0 ? QByteArray() : answer.sliced(body + 4);
    }

    QString m_name;
    QTemporaryDir m_home;
    QProcess m_process;
    // Set by generate(); the peer reads it in configure() and inSync().
    QString m_deviceId;
    // Taken from the generated config.xml so configure() can repeat it.
    QString m_configVersion;
    // Written into the configuration and sent with every REST request.
    QString m_apiKey;
    // The port syncthing listens on for the peer; the peer dials it when configured to.
    quint16 m_port = 0;
    // The port of the GUI and REST API, used by request().
    quint16 m_guiPort = 0;
};
