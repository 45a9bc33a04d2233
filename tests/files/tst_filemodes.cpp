// Every file the program writes is the user's alone, and a data directory open to others is
// pointed out once.
#include "core/files/safefile.h"
#include "core/settings/settings.h"
#include "core/settings/writesettings.h"
#include "core/startup/directoryexposure.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Keeps only the permission bits, so a regular file stored as 0100644 gives 0644. A path that
// cannot be stat'ed gives 0, which never equals the expected 0600.
mode_t modeOf(const QString &path)
{
    struct stat info
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : mode_t(0);
}

// The write goes through `QFile` and the mode is then set with `chmod`, so the file starts at
// exactly the mode asked for, whatever the umask.
void makeFile(const QString &path, mode_t mode)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("made by hand\n");
    file.close();
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

} // namespace

class TestFileModes final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The "none" row (mode 0) makes no file beforehand, so the write must create a private file.
    // 0400 starts the file read-only even for its owner.
    void rewrittenFilesEndPrivate_data()
    {
        QTest::addColumn<int>("modeBefore");
        QTest::newRow("0644") << 0644;
        QTest::newRow("0666") << 0666;
        QTest::newRow("0400") << 0400;
        QTest::newRow("none") << 0;
    }

    // Whatever the mode before, the file is owner read-write only after the write.
    void rewrittenFilesEndPrivate()
    {
        QFETCH(int, modeBefore);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file"));
        if (modeBefore != 0)
            makeFile(path, mode_t(modeBefore));
        QVERIFY(writeFileSafely(path, "content").ok);
        QCOMPARE(modeOf(path), mode_t(0600));
    }

    // A world-readable settings file written by hand is tightened to 0600 once the program
    // rewrites it.
    void settingsFileMadeByHandEndsPrivate()
    {
        QTemporaryDir dir;
        const QString directory = dir.path() + QLatin1Char('/');
        makeFile(directory + QStringLiteral("quillbox.ini"), 0644);
        QVERIFY(WriteSettingsFile(Settings{}, NoteCollection{}, directory, WindowState{}).ok);
        QCOMPARE(modeOf(directory + QStringLiteral("quillbox.ini")), mode_t(0600));
    }

    // The temporary directory starts owner-only, so nothing is pointed out until `chmod` opens it.
    void openDirectoryIsPointedOutOnce()
    {
        QTemporaryDir dir;
        const QString directory = dir.path() + QLatin1Char('/');
        QCOMPARE(takeDirectoryExposureWarning(directory), QString());

        // The warning names the directory and its permission digits. Later calls stay empty while
        // the mode is unchanged.
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        const QString warning = takeDirectoryExposureWarning(directory);
        QVERIFY(warning.contains(directory));
        QVERIFY(warning.contains(QStringLiteral("755")));
        QCOMPARE(takeDirectoryExposureWarning(directory), QString());
        QCOMPARE(takeDirectoryExposureWarning(directory), QString());
        // The directory is left as the user made it.
        QCOMPARE(modeOf(dir.path()), mode_t(0755));

        // Opened further, it is pointed out again; closed, nothing is said.
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
        // A wider mode (0777 after 0755) is a new exposure and warns again.
        QVERIFY(!takeDirectoryExposureWarning(directory).isEmpty());
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0700), 0);
        QCOMPARE(takeDirectoryExposureWarning(directory), QString());
    }
};

// These tests need no windows, so a GUI-less application runs them.
QTEST_GUILESS_MAIN(TestFileModes)
#include "tst_filemodes.moc"
