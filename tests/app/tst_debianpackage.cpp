/*
 * initTestCase builds the package once with cpack, and every later test inspects that one file
 * through dpkg-deb or one of the checkers. All external tools are started through the run helper,
 * which merges their output streams and waits up to four minutes. The package path found in
 * initTestCase is shared by every test. If the packaging tools themselves are missing, the whole
 * class is skipped.
 */
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The Debian package made from this build: what it holds, what it depends on, and that the desktop's
// checkers (AppStream, the manual page formatter, lintian) find no error in it. Tools the machine
// lacks skip their part, saying which.
class TestDebianPackage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_out;
    QString m_package;

    struct Run
    {
        int exitCode = -1;
        QString output;
    };

    // Merging stderr into stdout gives one string with all diagnostics. A timeout or crash returns
    // exit code -1 with whatever output was read.
    static Run run(const QString &program, const QStringList &arguments, int timeoutMs = 240000)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit)
            return {-1, QString::fromLocal8Bit(process.readAll())};
        return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
    }

    // A tool counts as present when it is found on the executable search path.
    static bool has(const char *tool)
    {
        return !QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty();
    }

    // Prefixes a path with the build directory the build passes in as QUILLBOX_BUILD_DIR.
    static QString built(const QString &path) { return QStringLiteral(QUILLBOX_BUILD_DIR "/") + path; }

private Q_SLOTS:
    void initTestCase()
    {
        // A skip in initTestCase skips every test in the class, since they all need the package.
        if (!has("cpack") || !has("dpkg-deb") || !has("dpkg-shlibdeps"))
            QSKIP("needs cpack, dpkg-deb and dpkg-shlibdeps (packages cmake, dpkg-dev)");
        const Run made =
            run(QStringLiteral("cpack"),
                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                 built(QStringLiteral("CPackConfig.cmake")), QStringLiteral("-B"), m_out.path()});
        QVERIFY2(made.exitCode == 0, qPrintable(made.output));
        // Exactly one package must come out, so m_package is unambiguous.
        const QStringList debs = QDir(m_out.path()).entryList({QStringLiteral("quillbox_*.deb")});
        QCOMPARE(debs.size(), 1);
        m_package = m_out.filePath(debs.first());
    }

    void holdsWhatTheDesktopNeeds()
    {
        const Run contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), m_package});
        QCOMPARE(contents.exitCode, 0);
        QStringList expected{
            QStringLiteral("./usr/bin/quillbox"),
            QStringLiteral("./usr/share/applications/quillbox.desktop"),
            QStringLiteral("./usr/share/metainfo/io.github.quillbox.Quillbox.metainfo.xml"),
            QStringLiteral("./usr/share/man/man1/quillbox.1.gz"),
            QStringLiteral("./usr/share/icons/hicolor/scalable/apps/quillbox.svg"),
            QStringLiteral("./usr/share/icons/hicolor/48x48/apps/quillbox.png"),
            QStringLiteral("./usr/share/icons/hicolor/256x256/apps/quillbox.png"),
            QStringLiteral("./usr/share/doc/quillbox/copyright"),
            QStringLiteral("./usr/share/doc/quillbox/changelog.gz"),
        };
        // The printing and sound plugins where the installed program looks for them.
        for (const char *plugin : {"quillbox-printing.so", "quillbox-sound.so"})
            expected << QStringLiteral("./") +
                            QDir::cleanPath(QStringLiteral("usr/bin/" QUILLBOX_PLUGIN_DIR_FROM_PROGRAM "/") +
                                            QLatin1String(plugin));
        // F1 finds the manual here once it is written.
        if (QFile::exists(QStringLiteral(QUILLBOX_SOURCE_DIR "/doc/quillbox.html")))
            expected << QStringLiteral("./usr/share/doc/quillbox/quillbox.html");
        // Each line of the --contents listing ends with the entry's path. A space before and a
        // newline after match the whole path, not a prefix of a longer one.
        for (const QString &path : expected)
            QVERIFY2(contents.output.contains(QLatin1Char(' ') + path + QLatin1Char('\n')), qPrintable(path));
        // Nothing of the build's helpers and tests.
        QVERIFY(!contents.output.contains(QStringLiteral("tst_")));
        QVERIFY(!contents.output.contains(QStringLiteral("iconrender")));
    }

    void dependenciesAreReadFromTheProgram()
    {
        const Run depends = run(QStringLiteral("dpkg-deb"),
                                {QStringLiteral("--field"), m_package, QStringLiteral("Depends")});
        QCOMPARE(depends.exitCode, 0);
        // Each library the program links must appear in the Depends field.
        for (const char *library :
             {"libqt6widgets6", "libqt6svg6", "libqt6printsupport6", "libcanberra0", "libc6"})
            QVERIFY2(depends.output.contains(QLatin1String(library)), qPrintable(depends.output));
        // The platform plugin no library links: native windows on a Wayland desktop.
        QVERIFY2(depends.output.contains(QStringLiteral("qt6-wayland")), qPrintable(depends.output));
        const Run name = run(QStringLiteral("dpkg-deb"),
                             {QStringLiteral("--field"), m_package, QStringLiteral("Package")});
        // --field prints the value followed by a line end, so it is trimmed before the compare.
        QCOMPARE(name.output.trimmed(), QStringLiteral("quillbox"));
    }

    void metainfoIsValid()
    {
        if (!has("appstreamcli"))
            QSKIP("needs appstreamcli (package appstream)");
        // --no-net keeps validation offline, and --pedantic adds even minor notes to the output
        // shown on failure.
        const Run check =
            run(QStringLiteral("appstreamcli"),
                {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--pedantic"),
                 built(QStringLiteral("io.github.quillbox.Quillbox.metainfo.xml"))});
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
    }

    // The software centre shows the screenshot from the project's repository: the file must be
    // there, at the place the address names, and be a picture of the main window.
    void screenshotIsInTheRepository()
    {
        QFile metainfo(built(QStringLiteral("io.github.quillbox.Quillbox.metainfo.xml")));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(metainfo.readAll());
        static const QRegularExpression homepage(QStringLiteral("<url type=\"homepage\">([^<]+)</url>"));
        static const QRegularExpression image(QStringLiteral("<image>([^<]+)</image>"));
        const QString home = homepage.match(xml).captured(1);
        const QString address = image.match(xml).captured(1);
        // The screenshot address must start with the homepage followed by /raw/main/; the rest is
        // the file's path inside the source tree.
        const QString inRepository = home + QStringLiteral("/raw/main/");
        QVERIFY2(!home.isEmpty() && address.startsWith(inRepository), qPrintable(address));
        // For example, an address ending in /raw/main/doc/shot.png opens doc/shot.png under the
        // source directory.
        const QImage picture(QStringLiteral(QUILLBOX_SOURCE_DIR "/") + address.mid(inRepository.size()));
        QVERIFY2(!picture.isNull(), qPrintable(address));
        // The picture must be at least 400 by 300 pixels.
        QVERIFY2(picture.width() >= 400 && picture.height() >= 300,
                 qPrintable(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height())));
    }

    void desktopEntryIsValid()
    {
        if (!has("desktop-file-validate"))
            QSKIP("needs desktop-file-validate (package desktop-file-utils)");
        const Run check = run(QStringLiteral("desktop-file-validate"),
                              {QStringLiteral(QUILLBOX_SOURCE_DIR "/data/quillbox.desktop")});
        // The validator can print warnings and still exit with 0, so its output must also be
        // empty.
        QVERIFY2(check.exitCode == 0 && check.output.isEmpty(), qPrintable(check.output));
    }

    void manualPageFormatsWithoutWarnings()
    {
        if (!has("groff"))
            QSKIP("needs groff (package groff-base)");
        const Run format =
            run(QStringLiteral("groff"), {QStringLiteral("-man"), QStringLiteral("-ww"), QStringLiteral("-z"),
                                          QStringLiteral(QUILLBOX_SOURCE_DIR "/doc/quillbox.1")});
        QVERIFY2(format.exitCode == 0 && format.output.isEmpty(), qPrintable(format.output));
    }

    void lintianFindsNoError()
    {
        if (!has("lintian"))
            QSKIP("needs lintian (package lintian)");
        // --fail-on error gives a non-zero exit only for error tags, and a display limit of 0
        // lists every tag in the output.
        const Run check = run(QStringLiteral("lintian"),
                              {QStringLiteral("--fail-on"), QStringLiteral("error"),
                               QStringLiteral("--tag-display-limit"), QStringLiteral("0"), m_package});
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
    }
};

// A plain QCoreApplication is enough, since all the work happens in external processes.
QTEST_GUILESS_MAIN(TestDebianPackage)
#include "tst_debianpackage.moc"
