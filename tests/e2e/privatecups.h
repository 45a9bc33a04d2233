/*
 * Runs a throwaway cupsd and tears it down with the object. start() must come first: it lays out
 * the temporary directory, writes both configuration files, the backend script and the PPD, points
 * CUPS_SERVER at the socket, and waits until cupsd has made that socket. addDefaultPrinter() and
 * stopPrinter() then run lpadmin and cupsdisable, which reach this server through that variable.
 * Each step gives an empty string on success, else a reason, often with cupsd's error_log
 * appended.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// A CUPS server of the test's own: its configuration, spool and socket in a temporary directory,
// CUPS_SERVER pointing at it. Its one queue, "keep", hands every job to a backend that keeps the
// document exactly as the program sent it (a PDF) in outputDirectory(). Needs root, as cupsd does
// to run its jobs as the user lp.
class PrivateCups
{
public:
    // Asks cupsd to stop, allows it five seconds, then kills it; the last wait reaps the process
    // before the temporary directory goes.
    ~PrivateCups()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(5000))
                m_server.kill();
            m_server.waitForFinished();
        }
    }

    // Starts the server; the reason it cannot, or nothing.
    QString start()
    {
        // geteuid() is the effective user, so a setuid or sudo run counts as root.
        if (geteuid() != 0)
            return QStringLiteral("cupsd runs its jobs as the user lp and needs root to start");
        // Only the three tools this class runs are checked, in the two directories where packages
        // put them.
        for (const char *tool : {"cupsd", "lpadmin", "cupsdisable"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool),
                                               {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")})
                    .isEmpty())
                return QStringLiteral("%1 is not installed (cups-daemon, cups-client)")
                    .arg(QLatin1String(tool));
        }
        if (!m_dir.isValid())
            return QStringLiteral("no temporary directory");
        const QString root = m_dir.path();
        // The user lp reaches the spool and the backend's output through it.
        ::chmod(QFile::encodeName(root).constData(), 0755);
        // Every directory named in cups-files.conf is made here, since cupsd does not create its
        // own root.
        for (const char *sub : {"spool", "tmp", "cache", "state", "ppd", "out", "bin/backend"})
            QDir(root).mkpath(QLatin1String(sub));
        ::chmod(QFile::encodeName(root + QStringLiteral("/tmp")).constData(), 01777);
        ::chmod(QFile::encodeName(root + QStringLiteral("/out")).constData(), 0777);
        // ServerBin points into the private tree so that bin/backend can hold only the keep
        // backend, while the system's filters and helpers are still found through these links.
        for (const char *sub : {"filter", "daemon", "cgi-bin", "monitor", "notifier"})
            QFile::link(QStringLiteral("/usr/lib/cups/") + QLatin1String(sub),
                        root + QStringLiteral("/bin/") + QLatin1String(sub));

        // Listening on a socket inside the temporary directory keeps this server off any port and
        // apart from a system cupsd; every request is allowed and no authentication is asked.
        write(QStringLiteral("cupsd.conf"), QStringLiteral("Listen %1/cups.sock\nLogLevel warn\nBrowsing No\n"
                                                           "WebInterface No\nDefaultAuthType None\n"
                                                           "<Location />\n  Order allow,deny\n  Allow all\n"
                                                           "</Location>\n")
                                                .arg(root));
        // FileDevice No forbids file: device URIs, which is why output goes through a backend
        // instead.
        write(QStringLiteral("cups-files.conf"),
              QStringLiteral("User lp\nGroup lp\nSystemGroup lpadmin root\nServerRoot %1\nServerBin %1/bin\n"
                             "RequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\nStateDir %1/state\n"
                             "ErrorLog %1/error_log\nAccessLog %1/access_log\nPageLog %1/page_log\n"
                             "Printcap %1/printcap\nFileDevice No\n")
                  .arg(root));
        // With no arguments cupsd is asking the backend which devices it offers, and the script
        // answers with one device line. Otherwise $1 is the job id and $6, when present, names the
        // document file, else it comes on stdin. Writing to .part and renaming afterwards means
        // job-<id>.pdf only appears once it is complete, so a test can wait for that name.
        write(QStringLiteral("bin/backend/keep"),
              QStringLiteral(
                  "#!/bin/sh\n"
                  "[ $# -eq 0 ] && { echo 'direct keep \"Unknown\" \"Keeps each document\"'; exit 0; }\n"
                  "out=%1/out/job-$1\n"
                  "if [ -n \"$6\" ]; then cp \"$6\" \"$out.part\"; else cat > \"$out.part\"; fi\n"
                  "mv \"$out.part\" \"$out.pdf\"\n")
                  .arg(root));
        ::chmod(QFile::encodeName(root + QStringLiteral("/bin/backend/keep")).constData(), 0755);
        // keepPpd() is written here, and addDefaultPrinter() later hands its path to lpadmin -P.
        write(QStringLiteral("keep.ppd"), keepPpd());

        // Set in this process, so the tools started later and the program under test, which
        // inherit the environment, all talk to this server.
        qputenv("CUPS_SERVER", QFile::encodeName(root + QStringLiteral("/cups.sock")));
        // cupsd's output goes straight to the test's output.
        m_server.setProcessChannelMode(QProcess::ForwardedChannels);
        // -f keeps cupsd in the foreground, so this QProcess is the daemon itself and the
        // destructor can stop it.
        m_server.start(QStringLiteral("cupsd"),
                       {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                        QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
        if (!m_server.waitForStarted())
            return QStringLiteral("cupsd did not start");
        // Polls for up to 100 × 100 ms, ten seconds, while the event loop keeps running.
        for (int tries = 0; tries < 100 && !QFile::exists(root + QStringLiteral("/cups.sock")); ++tries)
            QTest::qWait(100);
        if (!QFile::exists(root + QStringLiteral("/cups.sock")))
            return QStringLiteral("cupsd made no socket: ") + log();
        return {};
    }

    // Adds the queue "keep" as the default printer.
    QString addDefaultPrinter()
    {
        // -E enables the queue and makes it accept jobs; the URI keep:/ selects the keep backend
        // by its scheme.
        const QString added = admin(QStringLiteral("lpadmin"),
                                    {QStringLiteral("-p"), QStringLiteral("keep"), QStringLiteral("-E"),
                                     QStringLiteral("-v"), QStringLiteral("keep:/"), QStringLiteral("-P"),
                                     m_dir.path() + QStringLiteral("/keep.ppd")});
        // Setting the default only makes sense once the queue exists, so the first failure is
        // returned.
        if (!added.isEmpty())
            return added;
        // -d makes keep the default destination, so a print without a chosen printer lands here.
        return admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("keep")});
    }

    // Pauses the queue through cupsdisable; an empty string means it worked.
    QString stopPrinter() { return admin(QStringLiteral("cupsdisable"), {QStringLiteral("keep")}); }

    // Where the keep backend writes job-<id>.pdf; made writable for lp by start().
    QString outputDirectory() const { return m_dir.path() + QStringLiteral("/out"); }
    // cupsd's error log, or empty when it cannot be opened, as before cupsd has written it.
    QString log() const
    {
        QFile file(m_dir.path() + QStringLiteral("/error_log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

private:
    // Names are relative to the temporary directory; an existing file is overwritten.
    void write(const QString &name, const QString &text)
    {
        QFile file(m_dir.path() + QLatin1Char('/') + name);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(text.toUtf8());
    }

    // The reason the command failed, or nothing.
    QString admin(const QString &program, const QStringList &arguments)
    {
        // Output and errors are merged so the failure message carries both.
        QProcess tool;
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(program, arguments);
        // Failing covers a run over thirty seconds, a crash and a nonzero exit code alike.
        if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
            return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(tool.readAll()) + log();
        return {};
    }

    // A queue loaded with US Letter at 600 dpi by default, that also offers A4 and other
    // resolutions, as an office printer in America is set up.
    static QString keepPpd()
    {
        // The cupsFilter line maps application/pdf to "-" at cost 0, so no filter runs and the
        // backend receives the PDF unchanged. Sizes are in points at 72 per inch: US Letter 8.5 ×
        // 11 in is 612 × 792, and an imageable area of 18 18 594 774 leaves a quarter-inch margin
        // on each side.
        return QStringLiteral(
            "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
            "*LanguageEncoding: ISOLatin1\n*PCFileName: \"KEEP.PPD\"\n*Manufacturer: \"Test\"\n"
            "*Product: \"(Keep)\"\n*ModelName: \"Keep\"\n*ShortNickName: \"Keep\"\n*NickName: \"Keep\"\n"
            "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: False\n"
            "*DefaultColorSpace: Gray\n*FileSystem: False\n*Throughput: \"1\"\n"
            "*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n*cupsFilter: \"application/pdf 0 -\"\n"
            "*OpenUI *PageSize/Page Size: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n"
            "*DefaultPageSize: Letter\n"
            "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
            "*PageSize Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n*CloseUI: *PageSize\n"
            "*OpenUI *PageRegion: PickOne\n*OrderDependency: 10 AnySetup *PageRegion\n"
            "*DefaultPageRegion: Letter\n"
            "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
            "*PageRegion Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n*CloseUI: *PageRegion\n"
            "*DefaultImageableArea: Letter\n*ImageableArea A4/A4: \"18 18 577 824\"\n"
            "*ImageableArea Letter/US Letter: \"18 18 594 774\"\n"
            "*DefaultPaperDimension: Letter\n*PaperDimension A4/A4: \"595 842\"\n"
            "*PaperDimension Letter/US Letter: \"612 792\"\n"
            "*OpenUI *Resolution/Resolution: PickOne\n*OrderDependency: 10 AnySetup *Resolution\n"
            "*DefaultResolution: 600dpi\n"
            "*Resolution 300dpi/300 DPI: \"<</HWResolution[300 300]>>setpagedevice\"\n"
            "*Resolution 600dpi/600 DPI: \"<</HWResolution[600 600]>>setpagedevice\"\n"
            "*Resolution 1200dpi/1200 DPI: \"<</HWResolution[1200 1200]>>setpagedevice\"\n"
            "*CloseUI: *Resolution\n");
    }

    // Holds everything the server uses; QTemporaryDir removes it when the object is destroyed.
    QTemporaryDir m_dir;
    // The cupsd process, stopped by the destructor.
    QProcess m_server;
};
