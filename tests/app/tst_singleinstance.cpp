// One copy runs per data directory on this machine. The lock lives in the machine's run-time
// directory, never in the data directory a sync tool carries; only a lock held by a live copy of this
// machine counts; every other failure to lock names the directory and the system's reason. A second
// start brings the running copy's window forward.
#include "app/singleinstance.h"
#include "core/startup/machinelocal.h"
#include "runningprogram.h"
#include "smalldisk.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using Status = SingleInstance::Outcome::Status;

namespace {

// A failed QVERIFY here returns only from this helper; the calling test carries on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// What QLockFile writes: process number, program, host name.
QByteArray lockContent(qint64 pid, const QByteArray &host)
{
    // Three lines ending in a newline, in the layout the comment above gives.
    return QByteArray::number(pid) + "\nquillbox\n" + host + "\n";
}

} // namespace

class TestSingleInstance final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_data;
    QTemporaryDir m_runtime;
    // Both paths end in a slash, as acquire is given them.
    QString data() const { return m_data.path() + QLatin1Char('/'); }
    QString runtime() const { return m_runtime.path() + QLatin1Char('/'); }
    // The lock's place is derived from both the data directory and the run-time directory.
    QString lockPath() const { return SingleInstance::lockFilePath(data(), runtime()); }

private Q_SLOTS:
    // Clears both a file and a directory, because one test turns the lock path into a directory.
    void init()
    {
        // Each test starts without a lock.
        QFile::remove(lockPath());
        QDir(lockPath()).removeRecursively();
    }

    void liveCopyHoldsTheDirectoryOnThisMachineOnly()
    {
        SingleInstance first;
        QCOMPARE(first.acquire(data(), runtime()).status, Status::Acquired);
        SingleInstance second;
        const SingleInstance::Outcome refused = second.acquire(data(), runtime());
        QCOMPARE(refused.status, Status::HeldByAnotherCopy);
        QVERIFY(refused.error.isEmpty());
        // Another way to the same directory is the same directory.
        const QString link = m_runtime.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(m_data.path(), link));
        SingleInstance throughLink;
        QCOMPARE(throughLink.acquire(link + QLatin1Char('/'), runtime()).status, Status::HeldByAnotherCopy);
        // Nothing of the lock is in the data directory, where a sync tool would take it along.
        QVERIFY(QDir(m_data.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        struct stat lock = {};
        QCOMPARE(::stat(QFile::encodeName(lockPath()).constData(), &lock), 0);
        // Only the owner may read or write the lock file.
        QCOMPARE(lock.st_mode & 0777, mode_t(0600));
    }

    void locksThatHoldNothingAreTakenOver_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("not a lock") << QByteArray("\x01\x02 garbage\n");
        QTest::newRow("crashed copy") << lockContent(2147483646, QSysInfo::machineHostName().toUtf8());
        // Its process number is a live process here, which says nothing about the other machine.
        QTest::newRow("another machine") << lockContent(::getpid(), "laptop-elsewhere");
    }

    // After the takeover a second copy is refused, which shows the new lock is really held.
    void locksThatHoldNothingAreTakenOver()
    {
        QFETCH(QByteArray, content);
        writeFile(lockPath(), content);
        SingleInstance instance;
        const SingleInstance::Outcome outcome = instance.acquire(data(), runtime());
        QCOMPARE(outcome.status, Status::Acquired);
        SingleInstance second;
        QCOMPARE(second.acquire(data(), runtime()).status, Status::HeldByAnotherCopy);
    }

    void aLockThatCannotBeReplacedIsNamed()
    {
        // A non-empty directory at the lock path is something no copy holds and that cannot be
        // replaced.
        QVERIFY(QDir().mkpath(lockPath() + QStringLiteral("/inside")));
        SingleInstance instance;
        const SingleInstance::Outcome outcome = instance.acquire(data(), runtime());
        QCOMPARE(outcome.status, Status::Failed);
        QCOMPARE(outcome.error,
                 data() + QStringLiteral(": the lock file %1 is not held by a running Quillbox "
                                         "but cannot be replaced; it may be removed.")
                              .arg(lockPath()));
    }

    // The directory does not exist, so the error gives its path followed by the system's reason.
    void missingDirectoryIsNoSecondCopy()
    {
        const QString directory = m_data.filePath(QStringLiteral("gone/"));
        SingleInstance instance;
        const SingleInstance::Outcome outcome = instance.acquire(directory, runtime());
        QCOMPARE(outcome.status, Status::Failed);
        QCOMPARE(outcome.error, directory + QStringLiteral(": No such file or directory"));
    }

    void readOnlyDirectoryIsNoSecondCopy()
    {
        SmallDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here (%1)").arg(disk.failure())));
        // A read-only filesystem refuses the lock with the system's own text.
        QVERIFY(disk.makeReadOnly());
        SingleInstance instance;
        const SingleInstance::Outcome outcome = instance.acquire(disk.path(), runtime());
        QCOMPARE(outcome.status, Status::Failed);
        QCOMPARE(outcome.error, disk.path() + QStringLiteral(": Read-only file system"));
    }

    void withoutXdgRuntimeDirAPrivateDirectoryServes()
    {
        const QByteArray kept = qgetenv("XDG_RUNTIME_DIR");
        // Restored right after the call and before any check, so a failing check never leaves the
        // variable unset; a variable that was unset or empty before stays unset.
        qunsetenv("XDG_RUNTIME_DIR");
        QString error;
        const QString directory = machineRuntimeDirectory(&error);
        if (!kept.isEmpty())
            qputenv("XDG_RUNTIME_DIR", kept);
        QVERIFY2(!directory.isEmpty(), qPrintable(error));
        struct stat status = {};
        // lstat does not follow a link, so the path must itself be a directory owned by this user
        // with mode 0700.
        QCOMPARE(::lstat(QFile::encodeName(directory).constData(), &status), 0);
        QVERIFY(S_ISDIR(status.st_mode));
        QCOMPARE(status.st_uid, ::getuid());
        QCOMPARE(status.st_mode & 0777, mode_t(0700));
    }

    void aLockLeftInTheDataDirectoryByAnotherMachineDoesNotBlock()
    {
        QTemporaryDir dir;
        const QString oldLock = dir.filePath(QStringLiteral("quillbox.lock"));
        // An old lock in the data directory, naming a live process but another host.
        writeFile(oldLock, lockContent(::getpid(), "laptop-elsewhere"));
        RunningProgram running(dataDirOf(dir));
        QVERIFY(running.loaded);
        QVERIFY(running.fakes.messageBoxes.requests.isEmpty());
        // Another machine's file: it is left alone.
        QVERIFY(QFile::exists(oldLock));
    }

    void secondStartBringsTheRunningCopyForward_data()
    {
        QTest::addColumn<bool>("inTray");
        QTest::newRow("minimized") << false;
        QTest::newRow("hidden in the tray") << true;
    }

    void secondStartBringsTheRunningCopyForward()
    {
        QFETCH(bool, inTray);
        RunningProgram running;
        QVERIFY(running.loaded);
        if (inTray)
            running.form().hide();
        else
            running.form().showMinimized();
        QString error;
        const QString runtimeDirectory = machineRuntimeDirectory(&error);
        QVERIFY2(!runtimeDirectory.isEmpty(), qPrintable(error));
        SingleInstance second;
        // The same directories the running copy locked, so this second copy is refused.
        QCOMPARE(second.acquire(running.directory(), runtimeDirectory).status, Status::HeldByAnotherCopy);
        QVERIFY(second.askRunningCopyToShow());
        // Polled because the running copy handles the request in its event loop.
        QTRY_VERIFY(running.form().isVisible() && !running.form().isMinimized());
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
