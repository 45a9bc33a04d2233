// What a note file cannot do to the store: hide its protection behind long header lines, lead a save
// through a symbolic link, keep a mode that lets others read it, or stay out of the list for good.
#include "storefixture.h"

#include "core/files/filereading.h"
#include "core/store/notedirectory.h"
#include "core/store/notefile.h"
#include "core/store/scrambling.h"

#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The password the protected fixtures are made with; tests check that it opens the note and that
// another string does not.
const QString Password = QStringLiteral("pw");

// Builds the full bytes of a protected note: MakeKeyBlock draws a key block for Password from the
// fake random, and "the secret" is scrambled with it as the stored content. It goes under the
// given created stamp and subject with a fixed modified stamp, so long values push that content
// far into the file.
QByteArray protectedFile(const QString &created, const QString &subject, FakeRandom &random)
{
    const QByteArray keyBlock = MakeKeyBlock(Password, random);
    return composeNoteFile(created, QStringLiteral("20210101120000"), subject,
                           scrambledStoredContent(keyBlock, QStringLiteral("the secret")));
}

// Only the permission bits are returned, so file type bits never spoil a comparison with 0600; a
// failed stat gives 0, which no expected mode equals.
mode_t modeOf(const QString &path)
{
    struct stat info
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : mode_t(0);
}

// A complete note in the current format: tag line, created and modified stamps, the subject, then
// a fifth line whose leading "!" marks plain content, here "text of" plus the subject so each file
// can be told apart.
QByteArray wellFormed(const QByteArray &subject)
{
    return "q01001\r\n20200101120000\r\n20210101120000\r\n" + subject + "\r\n!text of " + subject + "\r\n";
}

} // namespace

class TestNoteFileGuards final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row makes one header line huge: a 71,680-character subject, that repeated 40 times
    // (2,867,200 characters), or a created stamp padded to that length, so the protected content
    // starts far past the file's first bytes.
    void protectionSeenPastLongHeaderLines_data()
    {
        QTest::addColumn<QString>("created");
        QTest::addColumn<QString>("subject");
        const QString longText(70 * 1024, QLatin1Char('s'));
        QTest::newRow("long subject") << QStringLiteral("20200101120000") << longText;
        QTest::newRow("very long subject") << QStringLiteral("20200101120000") << longText.repeated(40);
        QTest::newRow("long created stamp") << QStringLiteral("2020") + longText << QStringLiteral("S");
    }

    // Loading must still mark the note protected and keep the whole subject; the text stays behind
    // AccessDeniedText until Unlock, and only the right password passes CheckNotePassword.
    void protectionSeenPastLongHeaderLines()
    {
        QFETCH(QString, created);
        QFETCH(QString, subject);
        StoreFixture fixture;
        const QString name = QStringLiteral("quil0001");
        fixture.writeRaw(name, protectedFile(created, subject, fixture.random));

        QVERIFY(fixture.load({name}).isEmpty());
        NoteStore &store = *fixture.store;
        QVERIFY(store.collection().note(1).isProtected);
        QCOMPARE(store.collection().note(1).subject, subject);
        QCOMPARE(store.ReadNoteText(1), QString(NoteStore::AccessDeniedText));
        QVERIFY(!store.CheckNotePassword(1, QStringLiteral("wrong")));
        QVERIFY(store.CheckNotePassword(1, Password));
        QCOMPARE(store.Unlock(1, Password), QStringLiteral("the secret"));

        // Saved after unlocking, the note stays scrambled.
        QVERIFY(store.SaveEditedNote(1, subject, QStringLiteral("edited secret")).ok);
        const QByteArray file = fixture.readRaw(name);
        QVERIFY(!file.contains("edited secret"));
        // A plain content line would follow a CR LF and begin with "!"; the subject holds only
        // 's', so the absence of that pair shows the edit was written scrambled.
        QVERIFY(!file.contains("\r\n!"));
        // A second fixture on the same directory reads from the file alone, with nothing carried
        // over from the first store.
        StoreFixture reloaded(fixture.directory());
        reloaded.load({name});
        QVERIFY(reloaded.store->collection().note(1).isProtected);
    }

    // Rows for holdsNoteFileHeader on a file's first bytes: fewer than five lines is not enough; a
    // final lone CR is not, since an LF may still follow and make it one line end; a complete "!"
    // fifth line is, a cut one is not; 13 characters without a line end count as a key block; a
    // file without the tag is not enough even with five lines.
    void headerTakesNoMoreThanItNeeds_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("enough");
        QTest::newRow("nothing") << QByteArray() << false;
        QTest::newRow("tag alone") << QByteArray("q01001\r\n") << false;
        QTest::newRow("four lines") << QByteArray("q01001\r\na\r\nb\r\nc\r\n") << false;
        QTest::newRow("CR that may pair") << QByteArray("q01001\r\na\r\nb\r\nc\r") << false;
        QTest::newRow("short plain line 5") << QByteArray("q01001\r\na\r\nb\r\nc\r\n!x\r\n") << true;
        QTest::newRow("short line 5 cut") << QByteArray("q01001\r\na\r\nb\r\nc\r\n!x") << false;
        QTest::newRow("key block") << QByteArray("q01001\r\na\r\nb\r\nc\r\nABCDEFGHIJKLM") << true;
        QTest::newRow("legacy") << QByteArray("Subject\r\nline\r\nline\r\nline\r\nline\r\n") << false;
    }

    void headerTakesNoMoreThanItNeeds()
    {
        QFETCH(QByteArray, head);
        QFETCH(bool, enough);
        QCOMPARE(holdsNoteFileHeader(head), enough);
    }

    // Note 1 is a symbolic link to a well-formed note outside the directory, note 2 a real file.
    // Only note 1 is reported, with symbolicLinkRefusal; it never takes the outside subject, reads
    // as CorruptedText, and a save through it fails with the same error.
    void linkedNoteFilesAreRefused()
    {
        QTemporaryDir outside;
        const QString target = outside.filePath(QStringLiteral("elsewhere.nte"));
        const QByteArray targetBytes = wellFormed("Outside");
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(targetBytes);
        }
        StoreFixture fixture;
        fixture.writeRaw(QStringLiteral("quil0002"), wellFormed("Inside"));
        QVERIFY(QFile::link(target, fixture.path(QStringLiteral("quil0001"))));

        const QList<LoadProblem> problems =
            fixture.load({QStringLiteral("quil0001"), QStringLiteral("quil0002")});
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems[0].n, 1);
        QCOMPARE(problems[0].error, symbolicLinkRefusal());
        NoteStore &store = *fixture.store;
        QVERIFY(store.collection().note(1).subject != QStringLiteral("Outside"));
        QCOMPARE(store.ReadNoteText(1), QString(NoteStore::CorruptedText));
        const WriteResult edited = store.SaveEditedNote(1, QStringLiteral("Through"), QStringLiteral("x"));
        QVERIFY(!edited.ok);
        QCOMPARE(edited.error, symbolicLinkRefusal());

        // A note that becomes a link after the load is refused at its next save as well.
        QVERIFY(QFile::remove(fixture.path(QStringLiteral("quil0002"))));
        QVERIFY(QFile::link(target, fixture.path(QStringLiteral("quil0002"))));
        // Both a plain save and Lock fail on the new link, so neither write path follows it.
        QVERIFY(!store.SaveEditedNote(2, QStringLiteral("Through"), QStringLiteral("x")).ok);
        QVERIFY(!store.Lock(2, Password, QStringLiteral("x")).ok);

        // The outside file keeps every byte and quil0001 is still a link, so nothing was written
        // through a link or put in its place.
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), targetBytes);
        QVERIFY(QFileInfo(fixture.path(QStringLiteral("quil0001"))).isSymLink());
    }

    // A legacy note is rewritten during load and a current one on save; both start at 0644 and
    // must end at 0600.
    void rewrittenFilesBecomePrivate()
    {
        // umask 022 alone would leave a new file readable by others, so 0600 afterwards shows the
        // store sets the mode itself.
        const mode_t previous = ::umask(022);
        StoreFixture fixture;
        fixture.writeRaw(QStringLiteral("quil0001"), wellFormed("Opened"));
        fixture.writeRaw(QStringLiteral("quil0002"), "Legacy subject\r\nlegacy text\r\n");
        for (const char *name : {"quil0001", "quil0002"})
            QCOMPARE(::chmod(QFile::encodeName(fixture.path(QLatin1String(name))).constData(), 0644), 0);

        // The legacy note is rewritten in the current format at load.
        fixture.load({QStringLiteral("quil0001"), QStringLiteral("quil0002")});
        QCOMPARE(modeOf(fixture.path(QStringLiteral("quil0002"))), mode_t(0600));
        QVERIFY(fixture.store->SaveEditedNote(1, QStringLiteral("Opened"), QStringLiteral("y")).ok);
        QCOMPARE(modeOf(fixture.path(QStringLiteral("quil0001"))), mode_t(0600));
        ::umask(previous);
    }

    // Only quil0001 is listed. Of the candidates the scan offers, loadNotes takes in just complete
    // current-format notes named quil plus four digits, appending them in file name order:
    // quil0003 becomes note 2 and quil0007 note 3. The rejected files raise no problem.
    void unlistedNotesAreTakenBack()
    {
        StoreFixture fixture;
        fixture.writeRaw(QStringLiteral("quil0001"), wellFormed("Listed"));
        fixture.writeRaw(QStringLiteral("quil0007"), wellFormed("Seventh"));
        fixture.writeRaw(QStringLiteral("quil0003"), wellFormed("Third"));
        // Nothing that is not a complete note of this program comes in.
        fixture.writeRaw(QStringLiteral("quil0004"), "q01001\r\n2020");
        fixture.writeRaw(QStringLiteral("quil0005"), "A legacy note\r\nis never lost, but never guessed\r\n");
        fixture.writeRaw(QStringLiteral("quilabcd"), wellFormed("Odd name"));
        fixture.writeRaw(QStringLiteral("Quil0008"), wellFormed("Odd case"));
        // A link, even to a good note, stays out, so quil0003 arrives once, under its own name.
        QVERIFY(
            QFile::link(fixture.path(QStringLiteral("quil0003")), fixture.path(QStringLiteral("quil0006"))));
        QVERIFY(QDir().mkdir(fixture.path(QStringLiteral("quil0009"))));

        NoteRecord record;
        record.fileBaseName = QStringLiteral("quil0001");
        NoteCollection listed;
        listed.append(record);
        fixture.store->setListedNotes(listed);
        const LoadOutcome loaded = fixture.store->loadNotes(scanNoteDirectory(fixture.directory()));
        QCOMPARE(loaded.arrived, (QList<int>{2, 3}));
        QVERIFY(loaded.problems.isEmpty());
        const NoteCollection &notes = fixture.store->collection();
        QCOMPARE(notes.count(), 3);
        QCOMPARE(notes.note(1).subject, QStringLiteral("Listed"));
        QCOMPARE(notes.note(2).subject, QStringLiteral("Third"));
        QCOMPARE(notes.note(3).subject, QStringLiteral("Seventh"));
        // A sync right after finds nothing to change, so recovery and sync agree on which files
        // belong.
        QVERIFY(!fixture.store->syncWithDirectory().any());
    }

    // MaxNotes + 2 good files exist and MaxNotes - 1 are listed, leaving room for one: the next
    // file in name order arrives as note MaxNotes and fills the collection, the last two stay out.
    // With a limit of 400, quil0400 would come in and quil0401 and quil0402 would not.
    void recoveryStopsAtTheNoteLimit()
    {
        StoreFixture fixture;
        NoteCollection listed;
        for (int number = 1; number <= NoteCollection::MaxNotes + 2; ++number) {
            const QString name = NoteStore::fileBaseNameFor(number);
            // Each file's subject is its own name, so every note is distinct.
            fixture.writeRaw(name, wellFormed(name.toLatin1()));
            if (number <= NoteCollection::MaxNotes - 1) {
                NoteRecord record;
                record.fileBaseName = name;
                listed.append(record);
            }
        }
        fixture.store->setListedNotes(listed);
        QCOMPARE(fixture.store->loadNotes(scanNoteDirectory(fixture.directory())).arrived,
                 QList<int>{NoteCollection::MaxNotes});
        QCOMPARE(fixture.store->collection().note(NoteCollection::MaxNotes).fileBaseName,
                 NoteStore::fileBaseNameFor(NoteCollection::MaxNotes));
        QVERIFY(fixture.store->collection().isFull());
    }
};

QTEST_GUILESS_MAIN(TestNoteFileGuards)
#include "tst_notefileguards.moc"
