// Other programs change the notes folder while the store holds it: a sync tool renames its temporary
// file over a note, writes conflict copies beside it, adds and removes notes. The store takes in what
// they did, and no write of its own replaces a version it has not seen.
#include "storefixture.h"

#include "core/store/notedirectory.h"
#include "core/store/notefile.h"
#include "core/store/notefilenames.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Builds a note file's bytes as these tests write them raw: three fixed lines, the subject, then
// the text after '!', each line ended by CR LF. The same arguments always give the same bytes, so
// a test can write a note again unchanged or compare a file byte for byte.
QByteArray noteBytes(const QByteArray &subject, const QByteArray &text)
{
    return "q01001\r\n20200101120000\r\n20210101120000\r\n" + subject + "\r\n!" + text + "\r\n";
}

// As Syncthing and the Nextcloud client do: the new version is written beside the note, then renamed
// over it.
void replaceFromOutside(const StoreFixture &fixture, const QString &name, const QByteArray &bytes)
{
    // The name starts with a dot and ends in .tmp, a form the name table below rejects, so a scan
    // before the rename never takes it for a note.
    const QString temporary =
        fixture.directory() + QStringLiteral(".syncthing.") + name + QStringLiteral(".nte.tmp");
    {
        // Scoped so the file is closed and its bytes are flushed before the rename.
        QFile file(temporary);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // QFile::rename does not overwrite an existing file, so over an existing note the first rename
    // fails and the fallback removes the note, then renames. At a free name the first rename
    // succeeds.
    QVERIFY(QFile::rename(temporary, fixture.path(name)) ||
            (QFile::remove(fixture.path(name)) && QFile::rename(temporary, fixture.path(name))));
}

// Keeps the collection's order, so comparisons also check where notes sit, such as arrivals after
// listed notes.
QStringList subjects(const NoteStore &store)
{
    QStringList all;
    for (const NoteRecord &record : store.collection().records())
        all.append(record.subject);
    return all;
}

} // namespace

class TestOutsideChanges final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a file name with the base name noteFileBaseNameOf must give; an empty
    // expected name marks a name it must reject.
    void noteFileNames_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("fileBaseName"); // empty: never a note

        QTest::newRow("own") << u"quil0001.nte"_s << u"quil0001"_s;
        QTest::newRow("own, letters") << u"quilab9z.nte"_s << u"quilab9z"_s;
        // A conflict copy is a note of its own: the whole name, marks included and stacked as they
        // are, stays its base name.
        QTest::newRow("Syncthing conflict") << u"quil0001.sync-conflict-20261214-101500-ABCDEFG.nte"_s
                                            << u"quil0001.sync-conflict-20261214-101500-ABCDEFG"_s;
        QTest::newRow("conflict of a conflict")
            << u"quil0001.sync-conflict-20261214-101500-ABCDEFG.sync-conflict-20261215-080000-HIJKLMN.nte"_s
            << u"quil0001.sync-conflict-20261214-101500-ABCDEFG.sync-conflict-20261215-080000-HIJKLMN"_s;
        QTest::newRow("Nextcloud conflict") << u"quil0001 (conflicted copy 2026-12-14 101500).nte"_s
                                            << u"quil0001 (conflicted copy 2026-12-14 101500)"_s;
        // Working files of sync tools and editors are refused, so a half-written, old or backup
        // file never shows as a note.
        QTest::newRow("Syncthing temporary") << u".syncthing.quil0001.nte.tmp"_s << QString();
        QTest::newRow("Syncthing old version") << u"quil0001.nte.~syncthing~"_s << QString();
        QTest::newRow("Nextcloud temporary") << u".~quil0001.nte"_s << QString();
        QTest::newRow("partial download") << u"quil0001.nte.part"_s << QString();
        QTest::newRow("editor backup") << u"quil0001.nte~"_s << QString();
        QTest::newRow("editor lock") << u".#quil0001.nte"_s << QString();
        QTest::newRow("own interrupted save") << u"quil0001.nte.AbC123"_s << QString();
        QTest::newRow("settings conflict")
            << u"quillbox.sync-conflict-20261214-101500-ABCDEFG.ini"_s << QString();
        // The match is case-sensitive.
        QTest::newRow("capital letters") << u"QUIL0001.nte"_s << QString();
        // Marks are checked in shape: an empty one, one holding a path, an unclosed one or text
        // after the closing bracket each rule the name out.
        QTest::newRow("empty conflict mark") << u"quil0001.sync-conflict-.nte"_s << QString();
        QTest::newRow("conflict mark with a path") << u"quil0001.sync-conflict-a/../b.nte"_s << QString();
        QTest::newRow("Nextcloud mark unclosed") << u"quil0001 (conflicted copy 2026.nte"_s << QString();
        QTest::newRow("something after the mark") << u"quil0001 (conflicted copy 2026) x.nte"_s << QString();
    }

    void noteFileNames()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, fileBaseName);
        // value_or(QString()) turns a rejected name into an empty string, so both kinds of row
        // compare in one column.
        QCOMPARE(noteFileBaseNameOf(fileName).value_or(QString()), fileBaseName);
    }

    void theStartScanListsNotesAndConflictCopiesOnly()
    {
        StoreFixture fixture;
        // Every file holds valid note bytes, so the three names the scan leaves out are dropped by
        // name alone.
        const QStringList names{u"quil0001.nte"_s, u"quil0001.sync-conflict-20261214-101500-ABCDEFG.nte"_s,
                                u".syncthing.quil0002.nte.tmp"_s, u"quil0003.nte.part"_s, u"quillbox.ini"_s};
        for (const QString &name : names) {
            QFile file(fixture.directory() + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(noteBytes("S", "t"));
        }
        QCOMPARE(scanNoteDirectory(fixture.directory()).fileBaseNames,
                 (QStringList{u"quil0001"_s, u"quil0001.sync-conflict-20261214-101500-ABCDEFG"_s}));
    }

    // Listed notes whose files are gone leave without a problem; unlisted ones come in after them.
    void theStartTakesTheFolderAsItIs()
    {
        StoreFixture fixture;
        fixture.writeRaw(u"quil0002"_s, noteBytes("Listed", "a"));
        fixture.writeRaw(u"quil0001.sync-conflict-20261214-101500-ABCDEFG"_s,
                         noteBytes("Other machine", "b"));
        // quil0001 is listed but never written, quil0002 is listed and present, and the conflict
        // copy is present but unlisted.
        NoteCollection listed;
        for (const QString &name : {u"quil0001"_s, u"quil0002"_s}) {
            NoteRecord record;
            record.fileBaseName = name;
            listed.append(record);
        }
        const NoteDirectoryListing present = scanNoteDirectory(fixture.directory());
        NoteCollection kept;
        // Keeps only listed names the scan found, so quil0001 drops out before the store sees it
        // and raises no problem.
        for (const NoteRecord &record : listed.records()) {
            if (present.contains(record.fileBaseName))
                kept.append(record);
        }
        fixture.store->setListedNotes(kept);
        // loadNotes reads the kept note and adds the unlisted copy after it: quil0002 becomes note
        // 1, the copy note 2.
        const LoadOutcome loaded = fixture.store->loadNotes(present);
        QVERIFY(loaded.problems.isEmpty());
        QCOMPARE(loaded.arrived, QList<int>{2});
        QCOMPARE(subjects(*fixture.store), (QStringList{u"Listed"_s, u"Other machine"_s}));
        QCOMPARE(fixture.store->ReadNoteText(2), u"b"_s);
    }

    void syncTakesInChangesArrivalsAndRemovals()
    {
        StoreFixture fixture;
        fixture.writeRaw(u"quil0001"_s, noteBytes("One", "1"));
        fixture.writeRaw(u"quil0002"_s, noteBytes("Two", "2"));
        fixture.writeRaw(u"quil0003"_s, noteBytes("Three", "3"));
        QVERIFY(fixture.load({u"quil0001"_s, u"quil0002"_s, u"quil0003"_s}).isEmpty());
        // A sync straight after loading reports nothing, the baseline for the syncs below.
        QVERIFY(!fixture.store->syncWithDirectory().any());

        replaceFromOutside(fixture, u"quil0001"_s, noteBytes("One, renamed", "1 again"));
        QVERIFY(QFile::remove(fixture.path(u"quil0002"_s)));
        fixture.writeRaw(u"quil0009"_s, noteBytes("Nine", "9"));
        // A note name with content that is not a note, so the next sync leaves it out of arrivals.
        fixture.writeRaw(u"quil0004"_s, "not a note");
        // A .part name holding a whole valid note, skipped by name.
        QFile partial(fixture.directory() + u"quil0005.nte.part"_s);
        QVERIFY(partial.open(QIODevice::WriteOnly));
        partial.write(noteBytes("Partial", "p"));
        partial.close();

        const DirectoryChanges changes = fixture.store->syncWithDirectory();
        QCOMPARE(changes.changed, QStringList{u"quil0001"_s});
        QCOMPARE(changes.removed, QStringList{u"quil0002"_s});
        QCOMPARE(changes.arrived, QStringList{u"quil0009"_s});
        // quil0002's removal shifts the numbers: the renamed note is 1, Three is 2, the arrival
        // Nine is 3.
        QCOMPARE(subjects(*fixture.store), (QStringList{u"One, renamed"_s, u"Three"_s, u"Nine"_s}));
        QCOMPARE(fixture.store->ReadNoteText(1), u"1 again"_s);
        QVERIFY(!fixture.store->syncWithDirectory().any());

        // A file written in place, and one that becomes a note later.
        fixture.writeRaw(u"quil0003"_s, noteBytes("Three", "3 in place, longer"));
        // quil0004 was passed over while its content was no note; once its content becomes one it
        // arrives, so a skipped file is looked at again.
        fixture.writeRaw(u"quil0004"_s, noteBytes("Four", "4"));
        const DirectoryChanges later = fixture.store->syncWithDirectory();
        QCOMPARE(later.changed, QStringList{u"quil0003"_s});
        QCOMPARE(later.arrived, QStringList{u"quil0004"_s});

        // The same bytes written again change nothing shown.
        fixture.store->ReadNoteText(4);
        // Note 4 is Four, after One, Three and Nine; reading it makes it the shown version, then
        // the rename puts identical bytes in a new file, which the sync must not report.
        replaceFromOutside(fixture, u"quil0004"_s, noteBytes("Four", "4"));
        QVERIFY(!fixture.store->syncWithDirectory().any());
    }

    void theNoteInTheEditorStaysUntilItsSave()
    {
        StoreFixture fixture;
        fixture.writeRaw(u"quil0001"_s, noteBytes("One", "1"));
        QVERIFY(fixture.load({u"quil0001"_s}).isEmpty());
        QCOMPARE(fixture.store->ReadNoteText(1), u"1"_s);
        QVERIFY(QFile::remove(fixture.path(u"quil0001"_s)));
        // Passing the note's base name to the sync keeps that note: its file's removal is not
        // reported and the count stays one.
        QVERIFY(!fixture.store->syncWithDirectory(u"quil0001"_s).any());
        QCOMPARE(fixture.store->collection().count(), 1);

        // Its save finds the file gone: the text becomes a note in its place, and the user hears of it.
        QVERIFY(fixture.store->SaveEditedNote(1, u"One"_s, u"typed"_s).ok);
        // takeConflictCopy hands the pending copy over once; the second call below finds nothing.
        const std::optional<ConflictCopy> conflict = fixture.store->takeConflictCopy();
        QVERIFY(conflict);
        // n is 1: with the other version gone, the copy takes the note's own place instead of
        // being appended.
        QCOMPARE(conflict->n, 1);
        QVERIFY(conflict->otherVersionGone);
        QVERIFY(!fixture.store->takeConflictCopy());
        QCOMPARE(fixture.store->collection().count(), 1);
        QCOMPARE(fixture.store->collection().note(1).subject, NoteStore::conflictCopySubject(u"One"_s));
        QCOMPARE(fixture.store->ReadNoteText(1), u"typed"_s);
        QVERIFY(QFileInfo::exists(fixture.path(fixture.store->collection().note(1).fileBaseName)));
    }

    // Each write that replaces a note file, with the file changed by another program since it was
    // read: both versions stay, each as a note.
    void replacingWritesKeepTheOtherVersion_data()
    {
        QTest::addColumn<QString>("write");
        QTest::newRow("save of an edit") << u"save"_s;
        QTest::newRow("lock") << u"lock"_s;
        QTest::newRow("password change") << u"password"_s;
        QTest::newRow("unlock for good") << u"unlock"_s;
    }

    void replacingWritesKeepTheOtherVersion()
    {
        QFETCH(QString, write);
        StoreFixture fixture;
        // The first note saved into the folder gets base name quil0001, which the outside replace
        // targets.
        QVERIFY(fixture.store->SaveNewNote(u"Mine"_s, u"shown text"_s).ok);
        // Lock then Unlock, so the password change and permanent unlock start from a protected
        // note whose text has been shown.
        if (write == u"password"_s || write == u"unlock"_s) {
            QVERIFY(fixture.store->Lock(1, u"pw"_s, u"shown text"_s).ok);
            fixture.store->Unlock(1, u"pw"_s);
        }
        QVERIFY(!fixture.store->takeConflictCopy());
        // Reading records the version shown; the outside replace then makes the file differ from
        // it.
        QCOMPARE(fixture.store->ReadNoteText(1), u"shown text"_s);
        // Another machine's edit arrives, in the same second and of the same size.
        replaceFromOutside(fixture, u"quil0001"_s, noteBytes("Theirs", "their text"));

        WriteResult result;
        if (write == u"save"_s)
            result = fixture.store->SaveEditedNote(1, u"Mine"_s, u"my edit"_s);
        else if (write == u"lock"_s)
            result = fixture.store->Lock(1, u"pw"_s, u"my edit"_s);
        else if (write == u"password"_s)
            result = fixture.store->changePassword(1, u"new"_s, u"my edit"_s);
        else
            result = fixture.store->unlockPermanently(1).write;
        QVERIFY2(result.ok, qPrintable(result.error));
        const std::optional<ConflictCopy> conflict = fixture.store->takeConflictCopy();
        QVERIFY(conflict);
        // n is 2: the store's text goes to a new note after note 1, as the other version still
        // exists.
        QCOMPARE(conflict->n, 2);
        QVERIFY(!conflict->otherVersionGone);

        // The outside version stays byte for byte in the note's file, and note 1 shows it.
        QCOMPARE(fixture.readRaw(u"quil0001"_s), noteBytes("Theirs", "their text"));
        QCOMPARE(fixture.store->collection().note(1).subject, u"Theirs"_s);
        const NoteRecord copy = fixture.store->collection().note(2);
        QCOMPARE(copy.subject, NoteStore::conflictCopySubject(u"Mine"_s));
        QVERIFY(copy.subject.contains(u"conflict copy"_s));
        // A text that is to be protected is protected in its copy too.
        const bool copyLocked = write == u"lock"_s || write == u"password"_s;
        // Lock and password change write protected text, so their copy is protected; the save and
        // the permanent unlock write it unprotected.
        QCOMPARE(copy.isProtected, copyLocked);
        // A protected copy's raw file never holds the typed text in the clear.
        if (copyLocked)
            QVERIFY(!fixture.readRaw(copy.fileBaseName).contains("my edit"));
        // Unlocking for good takes the text the file holds: there the other version's.
        fixture.store->setNoteUnlocked(true);
        // unlockPermanently takes no typed text, so for it both notes end up holding the other
        // machine's text.
        QCOMPARE(fixture.store->ReadNoteText(2), write == u"unlock"_s ? u"their text"_s : u"my edit"_s);
    }

    void aWriteOverAnUnchangedFileIsNoConflict()
    {
        StoreFixture fixture;
        QVERIFY(fixture.store->SaveNewNote(u"Mine"_s, u"text"_s).ok);
        // The same bytes under a new inode and time, as a sync tool's rewrite leaves them.
        const QByteArray same = fixture.readRaw(u"quil0001"_s);
        replaceFromOutside(fixture, u"quil0001"_s, same);
        // A new file with a new time but identical bytes is not another version: the save replaces
        // it with no copy made.
        QVERIFY(fixture.store->SaveEditedNote(1, u"Mine"_s, u"edited"_s).ok);
        QVERIFY(!fixture.store->takeConflictCopy());
        QCOMPARE(fixture.store->collection().count(), 1);
        QCOMPARE(fixture.store->ReadNoteText(1), u"edited"_s);
    }

    // Another machine's file lands, through the sync tool, at the very name the store is writing, after
    // the store chose or checked it: that file stays whole, and the store's text goes to a free name.
    void aFileLandingDuringAWriteStays_data()
    {
        // write picks the store's call, landsAt where the outside file lands mid-write, mineAt
        // where the store's text must end up.
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("landsAt");
        QTest::addColumn<QString>("mineAt");
        // The store would take quil0002 next; theirs lands there and mine moves to quil0003.
        QTest::newRow("new note") << u"new"_s << u"quil0002"_s << u"quil0003"_s;
        // Theirs lands over quil0001 itself, so mine becomes a conflict copy at quil0002.
        QTest::newRow("edit") << u"edit"_s << u"quil0001"_s << u"quil0002"_s;
        // quil0001 is changed first, so the edit makes a conflict copy; theirs lands at quil0002
        // and the copy moves to quil0003.
        QTest::newRow("conflict copy") << u"conflict"_s << u"quil0002"_s << u"quil0003"_s;
    }

    void aFileLandingDuringAWriteStays()
    {
        QFETCH(QString, write);
        QFETCH(QString, landsAt);
        QFETCH(QString, mineAt);
        StoreFixture fixture;
        QVERIFY(fixture.store->SaveNewNote(u"First"_s, u"first text"_s).ok);
        QCOMPARE(fixture.store->ReadNoteText(1), u"first text"_s);
        if (write == u"conflict"_s)
            replaceFromOutside(fixture, u"quil0001"_s, noteBytes("Changed", "changed text"));
        const QByteArray theirs = noteBytes("Theirs", "their text");
        // The hook runs when the store next reads the fixture's clock, so the outside file lands
        // while the write is under way.
        fixture.clock.whenNextRead([&] { replaceFromOutside(fixture, landsAt, theirs); });

        const WriteResult result = write == u"new"_s ? fixture.store->SaveNewNote(u"Mine"_s, u"my text"_s)
                                                     : fixture.store->SaveEditedNote(1, u"Mine"_s, u"my text"_s);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(fixture.readRaw(landsAt), theirs);
        QVERIFY(fixture.readRaw(mineAt).contains("my text"));
        QVERIFY(fixture.store->collection().containsFileBaseName(mineAt));
        // Edits report a conflict copy; a new note whose name was taken just moves, with nothing
        // to report.
        QCOMPARE(fixture.store->takeConflictCopy().has_value(), write != u"new"_s);
        // No copy of the write is left behind.
        QStringList expected{u"quil0001.nte"_s, landsAt + u".nte"_s, mineAt + u".nte"_s};
        // In the edit row landsAt is quil0001, listed twice until duplicates go.
        expected.removeDuplicates();
        expected.sort();
        // QDir::Hidden makes any dot-named temporary file left behind show up and break the match.
        QCOMPARE(QDir(fixture.directory()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }

    void deleteRefusesAVersionNotShown()
    {
        StoreFixture fixture;
        QVERIFY(fixture.store->SaveNewNote(u"Mine"_s, u"text"_s).ok);
        replaceFromOutside(fixture, u"quil0001"_s, noteBytes("Theirs", "new"));
        // The file no longer holds the version shown, so delete is refused and reports the change;
        // file and note both stay.
        const DeleteResult refused = fixture.store->DeleteNote(1);
        QVERIFY(!refused.ok);
        QVERIFY(refused.changed);
        QVERIFY(QFileInfo::exists(fixture.path(u"quil0001"_s)));
        QCOMPARE(fixture.store->collection().count(), 1);
        // Shown, it is the version the user confirms.
        QCOMPARE(fixture.store->ReadNoteText(1), u"new"_s);
        // Once read, the new version is the shown one, so the delete goes through.
        QVERIFY(fixture.store->DeleteNote(1).ok);
        QVERIFY(!QFileInfo::exists(fixture.path(u"quil0001"_s)));
    }
};

QTEST_GUILESS_MAIN(TestOutsideChanges)
#include "tst_outsidechanges.moc"
