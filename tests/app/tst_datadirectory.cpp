/*
 * Checks how the data directory is chosen and made ready, and how the command line is parsed.
 * chooseDataDirectory takes a given directory first. Without one, it takes the program's own
 * directory when a quillbox.ini sits there, and otherwise a quillbox folder under the XDG data
 * home; each expected result ends in one slash. prepareDataDirectory must create the directory
 * private to its owner and refuse a file standing in its place.
 */
#include "app/commandline.h"
#include "core/startup/datadirectory.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestDataDirectory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choosesInOrder_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("iniBesideProgram");
        QTest::addColumn<QString>("expected");
        QTest::newRow("given wins") << "/srv/notes" << true << "/srv/notes/";
        QTest::newRow("given keeps one slash") << "/srv/notes/" << false << "/srv/notes/";
        // "/srv//notes/../notes" loses the doubled slash and the ../notes step, then gains one
        // trailing slash: "/srv/notes/".
        QTest::newRow("given is cleaned") << "/srv//notes/../notes" << false << "/srv/notes/";
        // PROGRAM and XDG are replaced below with the paths of the two temporary directories.
        QTest::newRow("portable install") << "" << true << "PROGRAM/";
        QTest::newRow("xdg data home") << "" << false << "XDG/quillbox/";
    }
    void choosesInOrder()
    {
        QFETCH(QString, given);
        QFETCH(bool, iniBesideProgram);
        QFETCH(QString, expected);
        QTemporaryDir program;
        QTemporaryDir xdg;
        if (iniBesideProgram) {
            QFile ini(program.filePath(QStringLiteral("quillbox.ini")));
            // Opening for writing creates the ini file empty; only its presence matters.
            QVERIFY(ini.open(QIODevice::WriteOnly));
        }
        expected.replace(QStringLiteral("PROGRAM"), program.path());
        expected.replace(QStringLiteral("XDG"), xdg.path());
        QCOMPARE(chooseDataDirectory(given, program.path(), xdg.path()), expected);
    }

    void relativeGivenDirectoryIsMadeAbsolute()
    {
        const QString chosen =
            chooseDataDirectory(QStringLiteral("notes"), QStringLiteral("/usr/bin"), QStringLiteral("/x"));
        QVERIFY(QFileInfo(chosen).isAbsolute());
        QVERIFY(chosen.endsWith(QStringLiteral("/notes/")));
    }

    void createdDirectoryIsPrivate()
    {
        QTemporaryDir parent;
        // Both missing parent levels must be created as well.
        const QString dir = parent.filePath(QStringLiteral("a/b/quillbox/"));
        QString error;
        QVERIFY(prepareDataDirectory(dir, &error));
        struct stat info
        {
        };
        QCOMPARE(::stat(QFile::encodeName(dir).constData(), &info), 0);
        // Masking with 0777 drops the file type bits and leaves the permissions, which must be
        // owner-only.
        QCOMPARE(info.st_mode & 0777, 0700u);
        QVERIFY2(prepareDataDirectory(dir, &error), "an existing directory is fine");
    }

    void fileInPlaceOfDirectoryIsRefused()
    {
        QTemporaryDir parent;
        const QString path = parent.filePath(QStringLiteral("taken"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QString error;
        // A file stands where the directory should be, so preparing it fails and the error text
        // must say why.
        QVERIFY(!prepareDataDirectory(path + QLatin1Char('/'), &error));
        QVERIFY(error.contains(QStringLiteral("not a directory")));
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("directory");
        QTest::newRow("plain") << QStringList{"quillbox"} << true << 0 << "";
        QTest::newRow("dir") << QStringList{"quillbox", "--dir", "/tmp/n"} << true << 0 << "/tmp/n";
        QTest::newRow("dir=") << QStringList{"quillbox", "--dir=/tmp/n"} << true << 0 << "/tmp/n";
        QTest::newRow("help") << QStringList{"quillbox", "--help"} << false << 0 << "";
        QTest::newRow("version") << QStringList{"quillbox", "--version"} << false << 0 << "";
        // Usage errors exit with 2, while help and version print their text and exit with 0.
        QTest::newRow("unknown option") << QStringList{"quillbox", "--frob"} << false << 2 << "";
        QTest::newRow("stray argument") << QStringList{"quillbox", "notes"} << false << 2 << "";
        QTest::newRow("dir without value") << QStringList{"quillbox", "--dir"} << false << 2 << "";
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, runs);
        QFETCH(int, exitCode);
        QFETCH(QString, directory);
        const CommandLineOutcome outcome = parseCommandLine(arguments);
        QCOMPARE(outcome.run.has_value(), runs);
        QCOMPARE(outcome.exitCode, exitCode);
        // A run carries the directory, which is empty when --dir is not given; an outcome that
        // does not run must have printed something.
        if (runs)
            QCOMPARE(outcome.run->dataDirectory, directory);
        else
            QVERIFY(!outcome.output.isEmpty());
    }
};

// QTEST_GUILESS_MAIN creates only a QCoreApplication, which is enough for tests with no widgets.
QTEST_GUILESS_MAIN(TestDataDirectory)
#include "tst_datadirectory.moc"
