/*
 * Checks that the note store leaves its files and its in-memory collection unchanged when a save
 * fails: on a full disk, in a read-only directory, under injected write and fsync failures in a
 * separate saver process, and when that saver is killed part way through. Each test builds a
 * StoreFixture over a directory, seeds notes, provokes the failure, then compares raw file bytes
 * and collection records with those taken before and checks that no "*.nte.*" temporary file is
 * left. The process tests run STORE_SAVER on the fixture's directory and read its standard output
 * to know how far it got. After a kill they reload through a fresh fixture on the same directory.
 */
#include "saverpattern.h"
#include "smalldisk.h"
#include "storefixture.h"

#include "core/settings/applysettings.h"
#include "core/settings/writesettings.h"
#include "core/store/notedirectory.h"

#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <signal.h>

namespace {

// Skips the calling test, with the disk's own failure text, when no tmpfs could be mounted; it
// expands to a bare if, so it must stand as a statement of its own.
#define REQUIRE_SMALL_DISK(disk)                                                                             \
    if (!(disk).mounted())                                                                                   \
    QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here (%1)").arg((disk).failure())))

// 102400 characters, which the full-disk test expects the small disk to refuse.
QString bigContent()
{
    return QString(100 * 1024, QLatin1Char('x'));
}

QStringList temporaryFilesIn(const QString &directory)
{
    // QDir::Hidden is included so that temporary names starting with a dot are counted as well.
    return QDir(directory).entryList({QStringLiteral("*.nte.*")}, QDir::Files | QDir::Hidden);
}

// The address sanitizer's runtime when this process runs with it; the saver is built the same way.
QString loadedSanitizerRuntime()
{
    // Returns an empty string when the maps cannot be read or no libasan mapping is listed.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains("/libasan.so"))
            return QString::fromLocal8Bit(line.mid(line.indexOf('/')));
    }
    return {};
}

// The three notes the store saver rewrites, each holding a complete content already.
void prepareSaverNotes(StoreFixture &fixture)
{
    // Rounds run from 2 down to 0, so each of the three notes holds a saver content. Note 2 is
    // then locked with "pw", and the kill test expects it to stay protected.
    for (int round = 2; round >= 0; --round)
        QVERIFY(fixture.store->SaveNewNote(QStringLiteral("Note"), saverContent(round)).ok);
    QVERIFY(fixture.store->Lock(2, QStringLiteral("pw"), saverContent(1)).ok);
}

} // namespace

class TestStoreFaults final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fullDisk()
    {
        SmallDisk disk;
        REQUIRE_SMALL_DISK(disk);
        StoreFixture fixture(disk.path());
        NoteStore &store = *fixture.store;
        QVERIFY(store.SaveNewNote(QStringLiteral("Kept"), QStringLiteral("small")).ok);
        const NoteRecord before = store.collection().note(1);
        const QByteArray fileBefore = fixture.readRaw(QStringLiteral("quil0001"));
        // Moves the clock, so an edit that did get through would be stamped with a later time and
        // no longer equal before.
        fixture.clock.advanceSeconds(60);

        const WriteResult edited = store.SaveEditedNote(1, QStringLiteral("Changed"), bigContent());
        QVERIFY(!edited.ok);
        QVERIFY(!edited.error.isEmpty());
        // Both the record in memory and the file's bytes must be exactly as they were before the
        // refused edit.
        QCOMPARE(store.collection().note(1), before);
        QCOMPARE(fixture.readRaw(QStringLiteral("quil0001")), fileBefore);

        const WriteResult added = store.SaveNewNote(QStringLiteral("New"), bigContent());
        QVERIFY(!added.ok);
        QCOMPARE(store.collection().count(), 1);
        QVERIFY(!QFileInfo::exists(fixture.path(QStringLiteral("quil0002"))));
        // A refused write must not leave its temporary file behind on the full disk.
        QVERIFY(temporaryFilesIn(disk.path()).isEmpty());

        // Nothing is held back: a save that fits works at once.
        QVERIFY(store.SaveEditedNote(1, QStringLiteral("Changed"), QStringLiteral("fits")).ok);
        QCOMPARE(store.ReadNoteText(1), QStringLiteral("fits"));
    }

    void readOnlyDirectory()
    {
        SmallDisk disk;
        REQUIRE_SMALL_DISK(disk);
        StoreFixture fixture(disk.path());
        QVERIFY(fixture.store->SaveNewNote(QStringLiteral("Kept"), QStringLiteral("text")).ok);
        // A note written straight to disk with CRLF lines; on reload it is still listed with its
        // subject even though one problem is reported for it.
        fixture.writeRaw(QStringLiteral("quil0002"), "Legacy subject\r\nlegacy text\r\n");
        const QByteArray fileBefore = fixture.readRaw(QStringLiteral("quil0001"));
        // From here on every write in the directory fails, so each store operation below is
        // expected to fail.
        QVERIFY(disk.makeReadOnly());

        // A fresh fixture on the same directory, as if the program had restarted with the disk now
        // read-only.
        StoreFixture restarted(disk.path());
        NoteStore &store = *restarted.store;
        const QList<LoadProblem> problems =
            restarted.load({QStringLiteral("quil0001"), QStringLiteral("quil0002")});
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems[0].n, 2);
        QCOMPARE(store.collection().note(2).subject, QStringLiteral("Legacy subject"));
        // The legacy file is not rewritten during load, because the directory refuses writes.
        QCOMPARE(restarted.readRaw(QStringLiteral("quil0002")),
                 QByteArray("Legacy subject\r\nlegacy text\r\n"));

        const NoteRecord before = store.collection().note(1);
        QVERIFY(!store.SaveEditedNote(1, QStringLiteral("Changed"), QStringLiteral("new")).ok);
        QCOMPARE(store.collection().note(1), before);
        // A refused lock must neither change the record nor leave the store marked as unlocked.
        QVERIFY(!store.Lock(1, QStringLiteral("pw"), QStringLiteral("text")).ok);
        QCOMPARE(store.collection().note(1), before);
        QVERIFY(!store.NoteUnlocked());
        QVERIFY(!store.SaveNewNote(QStringLiteral("New"), QStringLiteral("x")).ok);
        QCOMPARE(store.collection().count(), 2);
        const DeleteResult deleted = store.DeleteNote(1);
        QVERIFY(!deleted.ok);
        QVERIFY(!deleted.error.isEmpty());
        QCOMPARE(store.collection().count(), 2);
        // After all five refused operations, note 1's file and readable text are the same as
        // before the disk became read-only.
        QCOMPARE(restarted.readRaw(QStringLiteral("quil0001")), fileBefore);
        QCOMPARE(store.ReadNoteText(1), QStringLiteral("text"));
    }

    void failedSystemCalls_data()
    {
        // Each row names a libfiu failure point, which is passed through FIU_ENABLE to the saver.
        QTest::addColumn<QString>("failure");
        QTest::newRow("write") << "posix/io/rw/write";
        QTest::newRow("fsync") << "posix/io/sync/fsync";
    }

    void failedSystemCalls()
    {
        QFETCH(QString, failure);
        const QString fiuLibraries = QStringLiteral("/usr/lib/fiu/");
        if (!QFileInfo::exists(fiuLibraries + QStringLiteral("fiu_posix_preload.so")))
            QSKIP("libfiu's preload libraries are not installed (Debian package fiu-utils)");
        StoreFixture fixture;
        prepareSaverNotes(fixture);
        const QByteArray fileBefore = fixture.readRaw(QStringLiteral("quil0001"));

        // What fiu-run sets up, with the sanitizer runtime first when this build uses one: libfiu's
        // wrappers would otherwise run before it is ready.
        QStringList preload{fiuLibraries + QStringLiteral("fiu_run_preload.so"),
                            fiuLibraries + QStringLiteral("fiu_posix_preload.so")};
        if (const QString sanitizer = loadedSanitizerRuntime(); !sanitizer.isEmpty())
            preload.prepend(sanitizer);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LD_PRELOAD takes several libraries separated by spaces, loaded in list order.
        environment.insert(QStringLiteral("LD_PRELOAD"), preload.join(QLatin1Char(' ')));
        environment.insert(QStringLiteral("FIU_ENABLE"), QStringLiteral("enable name=") + failure);
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0")); // libfiu's own
        QProcess saver;
        saver.setProcessEnvironment(environment);
        saver.start(QStringLiteral(STORE_SAVER),
                    {fixture.directory(), QStringLiteral("once"), QStringLiteral("replacement")});
        // Waits up to 60 seconds; the saver must exit on its own with code 1, not crash or hang.
        QVERIFY(saver.waitForFinished(60000));
        QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
        QCOMPARE(saver.exitCode(), 1);
        // The failed replacement must leave quil0001 byte for byte as it was.
        QCOMPARE(fixture.readRaw(QStringLiteral("quil0001")), fileBefore);
        QVERIFY(temporaryFilesIn(fixture.directory()).isEmpty());

        // The same save without the fault goes through, so the fault was what stopped it.
        QProcess unhindered;
        unhindered.start(QStringLiteral(STORE_SAVER),
                         {fixture.directory(), QStringLiteral("once"), QStringLiteral("replacement")});
        QVERIFY(unhindered.waitForFinished(60000));
        QCOMPARE(unhindered.exitCode(), 0);
        // The text the unhindered save wrote ends with the "replacement" argument, so the faulted
        // run is compared against a save that really happens.
        QVERIFY(fixture.readRaw(QStringLiteral("quil0001")).endsWith("!replacement\r\n"));
    }

    void killedInTheMiddleOfSaves()
    {
        StoreFixture fixture;
        prepareSaverNotes(fixture);
        // Seeded from the global generator, so each run kills the saver after different numbers of
        // saves.
        QRandomGenerator generator(QRandomGenerator::global()->generate());
        for (int kill = 0; kill < 12; ++kill) {
            QProcess saver;
            saver.start(QStringLiteral(STORE_SAVER), {fixture.directory(), QStringLiteral("loop")});
            QVERIFY(saver.waitForStarted());
            // Between 1 and 24 output lines are waited for before each of the twelve kills.
            const int savesBeforeKill = generator.bounded(1, 25);
            int saves = 0;
            while (saves < savesBeforeKill) {
                QVERIFY2(saver.waitForReadyRead(30000), "the saver stopped saving");
                // One read may hold several lines, so the count can pass the target before the
                // kill.
                saves += saver.readAll().count('\n');
            }
            ::kill(pid_t(saver.processId()), SIGKILL);
            QVERIFY(saver.waitForFinished());

            StoreFixture after(fixture.directory());
            after.load({QStringLiteral("quil0001"), QStringLiteral("quil0002"), QStringLiteral("quil0003")});
            // Opens the locked note 2, so its text can be read and checked like the others.
            after.store->setNoteUnlocked(true);
            for (int n = 1; n <= 3; ++n) {
                const QString text = after.store->ReadNoteText(n);
                // Each note must hold one complete saver content, never a torn mix of two saves.
                QVERIFY2(
                    saverRoundOf(text) >= 0,
                    qPrintable(
                        QStringLiteral("note %1 after kill %2: %3").arg(n).arg(kill).arg(text.left(60))));
            }
            QVERIFY(after.store->collection().note(2).isProtected);
            // No temporary file may survive any of the kills.
            QVERIFY(temporaryFilesIn(fixture.directory()).isEmpty());
        }
    }

    void killedBetweenNoteAndSettingsFile()
    {
        StoreFixture fixture;
        prepareSaverNotes(fixture);
        // Writes a settings file that lists the three prepared notes before the saver adds a
        // fourth.
        QVERIFY(WriteSettingsFile(Settings{}, fixture.store->collection(), fixture.directory(), WindowState{})
                    .ok);
        QProcess saver;
        saver.start(QStringLiteral(STORE_SAVER),
                    {fixture.directory(), QStringLiteral("add"), QStringLiteral("Cut off")});
        QVERIFY(saver.waitForStarted());
        QByteArray said;
        // Output can arrive in pieces, so it is gathered until the whole "note saved" line has
        // been seen.
        while (!said.contains("note saved\n")) {
            QVERIFY2(saver.waitForReadyRead(30000), "the saver stopped before saving the note");
            said += saver.readAll();
        }
        ::kill(pid_t(saver.processId()), SIGKILL);
        QVERIFY(saver.waitForFinished());

        // The settings file never heard of the new note; the next start takes it back, after the
        // listed ones.
        StoreFixture restarted(fixture.directory());
        Settings settings;
        NoteCollection listed;
        // Only the notes named in the settings file are listed, which is why the count is three.
        ApplySettings(settings, listed, restarted.directory(), FontSources{});
        restarted.store->setListedNotes(listed);
        QCOMPARE(restarted.store->collection().count(), 3);
        // Scanning the directory finds quil0004, which no setting listed, and loads it as the one
        // newly arrived note.
        const LoadOutcome loaded = restarted.store->loadNotes(scanNoteDirectory(restarted.directory()));
        QCOMPARE(loaded.arrived, QList<int>{4});
        QVERIFY(loaded.problems.isEmpty());
        const NoteRecord &recovered = restarted.store->collection().note(4);
        QCOMPARE(recovered.fileBaseName, QStringLiteral("quil0004"));
        QCOMPARE(recovered.subject, QStringLiteral("Cut off"));
        QCOMPARE(restarted.store->ReadNoteText(4), QStringLiteral("added"));
        // Its name is in use again, not lost: the next note takes the next one, and deleting the
        // recovered note frees its name.
        QVERIFY(restarted.store->SaveNewNote(QStringLiteral("Next"), QStringLiteral("x")).ok);
        QCOMPARE(restarted.store->collection().note(1).fileBaseName, QStringLiteral("quil0005"));
        QVERIFY(restarted.store->DeleteNote(5).ok);
        QVERIFY(restarted.store->SaveNewNote(QStringLiteral("Again"), QStringLiteral("y")).ok);
        QCOMPARE(restarted.store->collection().note(1).fileBaseName, QStringLiteral("quil0004"));
    }
};

QTEST_GUILESS_MAIN(TestStoreFaults)
#include "tst_storefaults.moc"
