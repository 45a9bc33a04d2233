// Only a live copy on the same data directory counts as one already running; every other failure
// to lock names the directory and the system's reason.
#include "app/singleinstance.h"
#include "smalldisk.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Status = SingleInstance::Outcome::Status;

class TestSingleInstance final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void liveCopyHoldsTheDirectory()
    {
        QTemporaryDir dir;
        const QString directory = dir.path() + QLatin1Char('/');
        SingleInstance first;
        QCOMPARE(first.acquire(directory).status, Status::Acquired);
        SingleInstance second;
        const SingleInstance::Outcome refused = second.acquire(directory);
        QCOMPARE(refused.status, Status::HeldByAnotherCopy);
        QVERIFY(refused.error.isEmpty());
    }

    void missingDirectoryIsNoSecondCopy()
    {
        QTemporaryDir dir;
        const QString directory = dir.filePath(QStringLiteral("gone/"));
        SingleInstance instance;
        const SingleInstance::Outcome outcome = instance.acquire(directory);
        QCOMPARE(outcome.status, Status::Failed);
        QCOMPARE(outcome.error, directory + QStringLiteral(": No such file or directory"));
    }

    void readOnlyDirectoryIsNoSecondCopy_data()
    {
        QTest::addColumn<bool>("staleLock");
        QTest::newRow("empty") << false;
        QTest::newRow("lock of a crashed copy") << true;
    }

    void readOnlyDirectoryIsNoSecondCopy()
    {
        QFETCH(bool, staleLock);
        SmallDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here (%1)").arg(disk.failure())));
        if (staleLock) {
            // What QLockFile writes: a process number that no process has, this machine's name.
            QFile lock(disk.path() + QStringLiteral("quillbox.lock"));
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write("2147483646\nquillbox\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        }
        QVERIFY(disk.makeReadOnly());
        SingleInstance instance;
        const SingleInstance::Outcome outcome = instance.acquire(disk.path());
        QCOMPARE(outcome.status, Status::Failed);
        QCOMPARE(outcome.error, disk.path() + QStringLiteral(": Read-only file system"));
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
