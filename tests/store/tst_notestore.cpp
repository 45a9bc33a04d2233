/*
 * Checks NoteStore against files on disk through StoreFixture, which gives each test its own
 * directory, a fake clock starting at Now and a scriptable fake random. Most tests write raw
 * bytes, load a list of base names, then compare the records, ReadNoteText and the exact bytes
 * left in the file. A second fixture on the same directory shows what survives from the file
 * alone. Notes must be listed or loaded before writes address them by number, and a new note takes
 * number 1, pushing the others down.
 */
#include "storefixture.h"

#include "core/store/notedirectory.h"
#include "core/store/notefile.h"
#include "core/store/scrambling.h"

#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Now = QStringLiteral("20240315093005"); // the fake clock's start
// Subject shown for a note whose subject is blank or unreadable. A legacy note with a blank
// subject gets this text written into its file, while SaveEditedNote keeps an empty subject and
// only listSubject shows it.
const QString Placeholder = QStringLiteral("-- no subject --");
// Set as the file's modification time before each load; a legacy file takes it as its created
// stamp, 20010203040506.
const QDateTime OldFileTime(QDate(2001, 2, 3), QTime(4, 5, 6));

// Splits on spaces, skipping empty parts, so an empty string gives no names.
QStringList names(const char *spaced)
{
    return QString::fromLatin1(spaced).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A current-format note with fixed stamps; stored is the raw fifth line onward, so a test can give
// plain "!" content, a key block with scrambled text, or something malformed.
QByteArray currentFile(const QByteArray &subject, const QByteArray &stored)
{
    return "q01001\r\n20200101120000\r\n20210101120000\r\n" + subject + "\r\n" + stored + "\r\n";
}

} // namespace

class TestNoteStore final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A listed record without stamps is written with created set to the write time. Traced: in
    // "eggs\nmilk\r" the LF and the lone CR each become CR LF, giving content "eggs\r\nmilk\r\n",
    // which follows "!" and is closed by the file's own final CR LF.
    void writeNoteFileFormat()
    {
        StoreFixture fixture;
        NoteRecord record;
        record.fileBaseName = QStringLiteral("quil0007");
        record.subject = QStringLiteral("Shopping");
        NoteCollection listed;
        listed.append(record);
        fixture.store->setListedNotes(listed);

        // Content arrives with any line ends and is stored with CR LF; an empty created stamp is
        // written as the modified one.
        QVERIFY(fixture.store->WriteNoteFile(1, QStringLiteral("eggs\nmilk\r")).ok);
        QCOMPARE(
            fixture.readRaw(QStringLiteral("quil0007")),
            QByteArray("q01001\r\n20240315093005\r\n20240315093005\r\nShopping\r\n!eggs\r\nmilk\r\n\r\n"));

        // A minute later created stays and modified moves to 093105; empty content is stored as a
        // bare "!" line.
        fixture.clock.advanceSeconds(60);
        QVERIFY(fixture.store->WriteNoteFile(1, QString()).ok);
        const NoteRecord &written = fixture.store->collection().note(1);
        QCOMPARE(written.created, Now);
        QCOMPARE(written.modified, QStringLiteral("20240315093105"));
        QCOMPARE(fixture.readRaw(QStringLiteral("quil0007")),
                 QByteArray("q01001\r\n20240315093005\r\n20240315093105\r\nShopping\r\n!\r\n"));
    }

    // Each content is saved both plain and protected; readBack differs only where LF line ends
    // come back as CR LF. fromLatin1 gets length 5 so the NUL and the bytes after it stay in the
    // string, and the "!" row checks that a leading "!" in the content is kept apart from the
    // marker.
    void contentRoundTrip_data()
    {
        QTest::addColumn<bool>("protect");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("readBack");
        const QList<QPair<const char *, QPair<QString, QString>>> contents{
            {"empty", {QString(), QString()}},
            {"ends with a line break", {QStringLiteral("one\r\ntwo\r\n"), QStringLiteral("one\r\ntwo\r\n")}},
            {"blank lines", {QStringLiteral("\r\n\r\nx\r\n\r\n"), QStringLiteral("\r\n\r\nx\r\n\r\n")}},
            {"LF line ends", {QStringLiteral("a\nb\n"), QStringLiteral("a\r\nb\r\n")}},
            {"accents, tabs, symbols",
             {QStringLiteral("Caf\u00e9\tna\u00efve \u20ac \U0001F600\r\n\u00fcber"),
              QStringLiteral("Caf\u00e9\tna\u00efve \u20ac \U0001F600\r\n\u00fcber")}},
            {"NUL and control bytes",
             {QString::fromLatin1("a\0b\x01\x7f", 5), QString::fromLatin1("a\0b\x01\x7f", 5)}},
            {"starts with !", {QStringLiteral("!!bang"), QStringLiteral("!!bang")}},
            {"23 characters",
             {QStringLiteral("abcdefghijklmnopqrstuvw"), QStringLiteral("abcdefghijklmnopqrstuvw")}},
        };
        for (const bool protect : {false, true}) {
            for (const auto &[name, texts] : contents)
                QTest::addRow("%s %s", protect ? "protected" : "plain", name)
                    << protect << texts.first << texts.second;
        }
    }

    // SaveNewNote makes note 1, then Lock or SaveEditedNote replaces "draft" with the row's
    // content. The reloaded store is set unlocked so ReadNoteText shows protected content without
    // a password; for protected rows the raw file must hold no trace of "draft".
    void contentRoundTrip()
    {
        QFETCH(bool, protect);
        QFETCH(QString, content);
        QFETCH(QString, readBack);
        StoreFixture fixture;
        QVERIFY(fixture.store->SaveNewNote(QStringLiteral("Note"), QStringLiteral("draft")).ok);
        if (protect)
            QVERIFY(fixture.store->Lock(1, QStringLiteral("pw"), content).ok);
        else
            QVERIFY(fixture.store->SaveEditedNote(1, QStringLiteral("Note"), content).ok);
        QCOMPARE(fixture.store->ReadNoteText(1), readBack);

        // A fresh start reads the same from the file alone.
        StoreFixture reloaded(fixture.directory());
        QVERIFY(reloaded.load({QStringLiteral("quil0001")}).isEmpty());
        QCOMPARE(reloaded.store->collection().note(1).isProtected, protect);
        reloaded.store->setNoteUnlocked(true);
        QCOMPARE(reloaded.store->ReadNoteText(1), readBack);
        if (protect)
            QVERIFY(!reloaded.readRaw(QStringLiteral("quil0001")).contains("draft"));
    }

    void loadAllNotes_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("created");
        QTest::addColumn<QString>("modified");
        QTest::addColumn<bool>("isProtected");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("fileAfter"); // empty: the file stays as it was
        // Whether the load returns one problem for the file.
        QTest::addColumn<bool>("reported");

        const QString warning = NoteStore::CorruptedText;
        const QString denied = NoteStore::AccessDeniedText;
        const QString c = QStringLiteral("20200101120000");
        const QString m = QStringLiteral("20210101120000");
        const QString fileTime = OldFileTime.toString(QStringLiteral("yyyyMMddHHmmss"));
        // Any 13 characters serve as a key block here; every loaded record, protected or not, is
        // checked to carry one of that length.
        const QByteArray keyBlock = "ABCDEFGHIJKLM";

        QTest::newRow("current") << currentFile("Hello", "!line1\r\nline2") << "Hello" << c << m << false
                                 << "line1\r\nline2" << QByteArray() << false;
        // sliced(8) drops the 8-byte "q01001\r\n" so the padded tag line replaces it.
        QTest::newRow("tag inside spaces") << QByteArray("  q01001  \r\n" + currentFile("Hi", "!x").sliced(8))
                                           << "Hi" << c << m << false << "x" << QByteArray() << false;
        QTest::newRow("LF line ends") << currentFile("Hello", "!a\r\nb").replace("\r\n", "\n") << "Hello" << c
                                      << m << false << "a\r\nb" << QByteArray() << false;
        QTest::newRow("CR line ends") << currentFile("Hello", "!a\r\nb").replace("\r\n", "\r") << "Hello" << c
                                      << m << false << "a\r\nb" << QByteArray() << false;
        // chopped(2) removes the final CR LF.
        QTest::newRow("no last line end") << currentFile("Hello", "!a").chopped(2) << "Hello" << c << m
                                          << false << "a" << QByteArray() << false;
        // A tag alone, or nothing at all, loads without a reported problem: placeholder subject,
        // Now for both stamps, warning text, file left as it was.
        QTest::newRow("tag only") << QByteArray("q01001\r\n") << Placeholder << Now << Now << false << warning
                                  << QByteArray() << false;
        QTest::newRow("empty file") << QByteArray() << Placeholder << Now << Now << false << warning
                                    << QByteArray() << false;
        QTest::newRow("blank subject")
            << currentFile("   ", "!x") << Placeholder << c << m << false << "x" << QByteArray() << false;
        // A fifth line that neither starts with "!" nor is long enough for a key block keeps the
        // header but leaves the text unreadable.
        QTest::newRow("three-letter head")
            << currentFile("S", "abc") << "S" << c << m << false << warning << QByteArray() << false;
        QTest::newRow("protected") << currentFile("S", keyBlock + ScrambleContent(keyBlock, "secret")) << "S"
                                   << c << m << true << denied << QByteArray() << false;
        // Bytes that are not valid UTF-8 are read as Windows-1252, so 0xE9 gives é and 0x80 gives
        // €; a current-format file is not rewritten for that.
        QTest::newRow("Windows-1252")
            << currentFile("Caf\xe9", "!\x80 5\r\nna\xefve") << QStringLiteral("Caf\u00e9") << c << m << false
            << QStringLiteral("\u20ac 5\r\nna\u00efve") << QByteArray() << false;
        // No tag: the first line is the subject and the rest the content, without its last line
        // end. created comes from the file time, modified is Now, and the file is rewritten in the
        // current format with a "!" content line.
        QTest::newRow("legacy") << QByteArray("Groceries\r\nline a\r\nline b\r\n") << "Groceries" << fileTime
                                << Now << false << "line a\r\nline b"
                                << QByteArray("q01001\r\n" + fileTime.toLatin1() + "\r\n" + Now.toLatin1() +
                                              "\r\nGroceries\r\n!line a\r\nline b\r\n")
                                << false;
        QTest::newRow("legacy subject only")
            << QByteArray("Lonely\n") << "Lonely" << fileTime << Now << false << ""
            << QByteArray("q01001\r\n" + fileTime.toLatin1() + "\r\n" + Now.toLatin1() +
                          "\r\nLonely\r\n!\r\n")
            << false;
        QTest::newRow("legacy blank subject")
            << QByteArray("  \r\ntext") << Placeholder << fileTime << Now << false << "text"
            << QByteArray("q01001\r\n" + fileTime.toLatin1() + "\r\n" + Now.toLatin1() +
                          "\r\n-- no subject --\r\n!text\r\n")
            << false;
        // The rewrite stores the Windows-1252 text as UTF-8, so é becomes the bytes C3 A9.
        QTest::newRow("legacy Windows-1252")
            << QByteArray("Caf\xe9\r\nna\xefve") << QStringLiteral("Caf\u00e9") << fileTime << Now << false
            << QStringLiteral("na\u00efve")
            << QByteArray("q01001\r\n" + fileTime.toLatin1() + "\r\n" + Now.toLatin1() +
                          "\r\nCaf\xc3\xa9\r\n!na\xc3\xafve\r\n")
            << false;
        // Length 16 keeps the NUL bytes. A binary file is reported once, its subject becomes a
        // message naming it, and its bytes are left alone.
        QTest::newRow("binary with NUL bytes") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                               << QStringLiteral("quil0001.nte: not a note (binary file)")
                                               << fileTime << Now << false << warning << QByteArray() << true;
    }

    void loadAllNotes()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, subject);
        QFETCH(QString, created);
        QFETCH(QString, modified);
        QFETCH(bool, isProtected);
        QFETCH(QString, text);
        QFETCH(QByteArray, fileAfter);
        QFETCH(bool, reported);
        StoreFixture fixture;
        const QString name = QStringLiteral("quil0001");
        fixture.writeRaw(name, file);
        {
            // setFileTime needs an open file; leaving the block closes it before the load reads
            // it.
            QFile touched(fixture.path(name));
            QVERIFY(touched.open(QIODevice::ReadWrite));
            QVERIFY(touched.setFileTime(OldFileTime, QFileDevice::FileModificationTime));
        }

        QCOMPARE(fixture.load({name}).size(), reported ? 1 : 0);
        const NoteRecord &record = fixture.store->collection().note(1);
        QCOMPARE(record.subject, subject);
        QCOMPARE(record.created, created);
        QCOMPARE(record.modified, modified);
        QCOMPARE(record.isProtected, isProtected);
        QCOMPARE(record.keyBlock.size(), 13);
        QCOMPARE(fixture.store->ReadNoteText(1), text);
        QCOMPARE(fixture.readRaw(name), fileAfter.isEmpty() ? file : fileAfter);
    }

    // Note 2 is a directory, 3 a link to nothing, 4 missing. Each gets one problem, in order 2, 3,
    // 4, and a placeholder record under its own file name, so note 5 keeps its number.
    void unreadableNotesKeepTheirPlace()
    {
        StoreFixture fixture;
        fixture.writeRaw(QStringLiteral("quil0001"), currentFile("First", "!one"));
        QVERIFY(QDir().mkdir(fixture.path(QStringLiteral("quil0002"))));
        QVERIFY(QFile::link(fixture.directory() + QStringLiteral("nowhere"),
                            fixture.path(QStringLiteral("quil0003"))));
        fixture.writeRaw(QStringLiteral("quil0005"), currentFile("Last", "!five"));

        const QList<LoadProblem> problems =
            fixture.load({QStringLiteral("quil0001"), QStringLiteral("quil0002"), QStringLiteral("quil0003"),
                          QStringLiteral("quil0004"), QStringLiteral("quil0005")});
        QCOMPARE(problems.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(problems[i].n, i + 2);
            QVERIFY(!problems[i].error.isEmpty());
        }
        const NoteCollection &notes = fixture.store->collection();
        QCOMPARE(notes.count(), 5);
        QCOMPARE(notes.note(1).subject, QStringLiteral("First"));
        QCOMPARE(notes.note(5).subject, QStringLiteral("Last"));
        for (int n = 2; n <= 4; ++n) {
            QCOMPARE(notes.note(n).fileBaseName, NoteStore::fileBaseNameFor(n));
            QCOMPARE(notes.note(n).subject, Placeholder);
            QCOMPARE(notes.note(n).created, Now);
            QCOMPARE(fixture.store->ReadNoteText(n), QString(NoteStore::CorruptedText));
        }
        // A save cannot put a file in a directory's place.
        const NoteRecord before = notes.note(2);
        // The failed save leaves the record, the directory, the link and its absent target as they
        // were.
        QVERIFY(!fixture.store->SaveEditedNote(2, QStringLiteral("x"), QStringLiteral("y")).ok);
        QCOMPARE(notes.note(2), before);
        QVERIFY(QFileInfo(fixture.path(QStringLiteral("quil0002"))).isDir());
        QVERIFY(QFileInfo(fixture.path(QStringLiteral("quil0003"))).isSymLink());
        QVERIFY(!QFileInfo::exists(fixture.directory() + QStringLiteral("nowhere")));
    }

    void unreadableByPermission()
    {
        if (::geteuid() == 0)
            QSKIP("root reads every file whatever its mode; the directory and link cases cover unreadable "
                  "notes");
        StoreFixture fixture;
        fixture.writeRaw(QStringLiteral("quil0001"), currentFile("Secret", "!x"));
        // Write-only for the owner, so opening it for reading fails and the load reports that.
        QVERIFY(QFile::setPermissions(fixture.path(QStringLiteral("quil0001")), QFileDevice::WriteOwner));
        QCOMPARE(fixture.load({QStringLiteral("quil0001")}).size(), 1);
        QCOMPARE(fixture.store->collection().note(1).subject, Placeholder);
        QCOMPARE(fixture.store->ReadNoteText(1), QString(NoteStore::CorruptedText));
    }

    void fiftyMegabyteNote()
    {
        StoreFixture fixture;
        // Each line is 100 characters with its CR LF, so 52,428,800 / 100 = 524,288 lines make
        // exactly 50 MiB.
        const QString line = QString(98, QLatin1Char('x')) + QStringLiteral("\r\n");
        const QString content = line.repeated(50 * 1024 * 1024 / line.size());
        QVERIFY(fixture.store->SaveNewNote(QStringLiteral("Big"), QStringLiteral("small")).ok);
        QVERIFY(fixture.store->Lock(1, QStringLiteral("pw"), content).ok);
        StoreFixture reloaded(fixture.directory());
        QVERIFY(reloaded.load({QStringLiteral("quil0001")}).isEmpty());
        QCOMPARE(reloaded.store->collection().note(1).subject, QStringLiteral("Big"));
        reloaded.store->setNoteUnlocked(true);
        // Too large to be read for showing; unlocked for good, the file holds every byte again.
        QCOMPARE(reloaded.store->ReadNoteText(1), QString(NoteStore::TooLargeText));
        // unlockPermanently rewrites the file as plain content, which must equal
        // plainStoredContent byte for byte.
        QVERIFY(reloaded.store->unlockPermanently(1).write.ok);
        QFile file(reloaded.store->noteFilePath(1));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(storedContentOf(file.readAll()) == plainStoredContent(content));
    }

    void protectionChanges()
    {
        StoreFixture fixture;
        // 21 fixed values, so every key block drawn in this test comes from a known sequence.
        fixture.random.script({0.1,  0.2,  0.3,  0.4,  0.5,  0.6,  0.7,  0.8,  0.9,  0.15, 0.25,
                               0.35, 0.45, 0.55, 0.65, 0.75, 0.85, 0.95, 0.05, 0.33, 0.66});
        NoteStore &store = *fixture.store;
        const QString content = QStringLiteral("my secret\r\nsecond line");
        const QString name = QStringLiteral("quil0001");
        QVERIFY(store.SaveNewNote(QStringLiteral("S"), content).ok);

        QVERIFY(store.Lock(1, QStringLiteral("pw"), content).ok);
        QVERIFY(store.collection().note(1).isProtected);
        QVERIFY(store.NoteUnlocked());
        QVERIFY(!fixture.readRaw(name).contains("secret"));
        // split('\n').at(4) is the fifth line; its first 13 bytes are the key block the record
        // holds.
        QCOMPARE(fixture.readRaw(name).split('\n').at(4).left(13),
                 store.collection().note(1).keyBlock.toLatin1());
        QVERIFY(store.CheckNotePassword(1, QStringLiteral("pw")));
        // Passwords are compared case-sensitively.
        QVERIFY(!store.CheckNotePassword(1, QStringLiteral("PW")));
        QCOMPARE(store.ReadNoteText(1), content);

        QVERIFY(store.changePassword(1, QStringLiteral("new"), content).ok);
        QVERIFY(store.CheckNotePassword(1, QStringLiteral("new")));
        QVERIFY(!store.CheckNotePassword(1, QStringLiteral("pw")));

        // Dropping the unlocked state hides the text again though the file is unchanged.
        store.setNoteUnlocked(false);
        QCOMPARE(store.ReadNoteText(1), QString(NoteStore::AccessDeniedText));
        const QByteArray lockedFile = fixture.readRaw(name);
        const QString keyBlockBefore = store.collection().note(1).keyBlock;
        QCOMPARE(store.Unlock(1, QStringLiteral("new")), content);
        QVERIFY(store.NoteUnlocked());
        // Unlock leaves the file alone but draws a fresh key block in memory.
        QCOMPARE(fixture.readRaw(name), lockedFile);
        QVERIFY(store.collection().note(1).keyBlock != keyBlockBefore);
        // The next save stores the fresh salt, still under the same password.
        QVERIFY(store.SaveEditedNote(1, QStringLiteral("S"), content).ok);
        QVERIFY(fixture.readRaw(name).contains(store.collection().note(1).keyBlock.toLatin1()));
        QVERIFY(store.CheckNotePassword(1, QStringLiteral("new")));

        // removeProtection hands back the plain text in text1, clears the unlocked state and
        // writes a "!" content line.
        const ProtectionResult removed = store.removeProtection(1);
        QVERIFY(removed.write.ok);
        QCOMPARE(removed.text1, content);
        QVERIFY(!store.NoteUnlocked());
        QVERIFY(!store.collection().note(1).isProtected);
        QVERIFY(fixture.readRaw(name).contains("!my secret\r\n"));
        QVERIFY(!store.CheckNotePassword(1, QStringLiteral("new")));

        QVERIFY(store.Lock(1, QStringLiteral("pw"), content).ok);
        store.setNoteUnlocked(false);
        // From the locked state, unlockPermanently also returns the text and leaves a plain file.
        const ProtectionResult opened = store.unlockPermanently(1);
        QVERIFY(opened.write.ok);
        QCOMPARE(opened.text1, content);
        QVERIFY(!store.NoteUnlocked());
        QVERIFY(fixture.readRaw(name).endsWith("!my secret\r\nsecond line\r\n"));
    }

    void protectionRefusedOnUnreadableNote()
    {
        // The content box holds the warning text then; storing it would overwrite what is left.
        StoreFixture fixture;
        const QByteArray damaged = currentFile("S", "short");
        fixture.writeRaw(QStringLiteral("quil0001"), damaged);
        fixture.writeRaw(QStringLiteral("quil0002"), currentFile("P", "ABCDEFGHIJKL"));
        fixture.load({QStringLiteral("quil0001"), QStringLiteral("quil0002")});
        NoteStore &store = *fixture.store;
        // Note 2's fifth line has 12 characters, one short of a key block; marking it protected by
        // hand puts removeProtection before a note it cannot read.
        NoteCollection marked = store.collection();
        marked.note(2).isProtected = true;
        store.setListedNotes(marked);
        const NoteRecord before = store.collection().note(1);

        // Lock gets the warning text the store shows for the damaged note; it must fail and change
        // neither the record, the unlocked state nor the file.
        const WriteResult locked = store.Lock(1, QStringLiteral("pw"), store.ReadNoteText(1));
        QVERIFY(!locked.ok);
        QVERIFY(!locked.error.isEmpty());
        QCOMPARE(store.collection().note(1), before);
        QVERIFY(!store.NoteUnlocked());
        QCOMPARE(fixture.readRaw(QStringLiteral("quil0001")), damaged);

        store.setNoteUnlocked(true);
        // Even when unlocked, removing protection from note 2 fails and leaves the flag, the state
        // and the file as they were.
        const ProtectionResult removed = store.removeProtection(2);
        QVERIFY(!removed.write.ok);
        QVERIFY(store.collection().note(2).isProtected);
        QVERIFY(store.NoteUnlocked());
        QCOMPARE(fixture.readRaw(QStringLiteral("quil0002")), currentFile("P", "ABCDEFGHIJKL"));
    }

    // The expected name is the lowest quil number that is neither listed nor on disk: an unlisted
    // file or a dangling link at quil0001 takes it out, while a name of another form blocks
    // nothing.
    void newNoteFileName_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("strayFiles");
        QTest::addColumn<bool>("strayLink");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QStringList() << QStringList() << false << "quil0001";
        QTest::newRow("gap") << names("quil0001 quil0003") << QStringList() << false << "quil0002";
        QTest::newRow("first free") << names("quil0002") << QStringList() << false << "quil0001";
        QTest::newRow("foreign name") << names("notes123") << QStringList() << false << "quil0001";
        QTest::newRow("file of no note") << names("quil0002") << names("quil0001") << false << "quil0003";
        QTest::newRow("dangling link") << QStringList() << QStringList() << true << "quil0002";
    }

    void newNoteFileName()
    {
        QFETCH(QStringList, listed);
        QFETCH(QStringList, strayFiles);
        QFETCH(bool, strayLink);
        QFETCH(QString, expected);
        StoreFixture fixture;
        for (const QString &name : listed)
            fixture.writeRaw(name, currentFile(name.toLatin1(), "!x"));
        for (const QString &name : strayFiles)
            fixture.writeRaw(name, "someone else's file");
        if (strayLink)
            QVERIFY(QFile::link(fixture.directory() + QStringLiteral("gone"),
                                fixture.path(QStringLiteral("quil0001"))));
        fixture.load(listed);

        QVERIFY(fixture.store->SaveNewNote(QStringLiteral("New"), QStringLiteral("body")).ok);
        // The new note takes number 1 whatever name it gets.
        QCOMPARE(fixture.store->collection().note(1).fileBaseName, expected);
        QCOMPARE(fixture.store->collection().count(), listed.size() + 1);
        for (const QString &name : strayFiles)
            QCOMPARE(fixture.readRaw(name), QByteArray("someone else's file"));
        // Nothing is created at the dangling link's target.
        QVERIFY(!QFileInfo::exists(fixture.directory() + QStringLiteral("gone")));
    }

    // New notes take number 1 and the lowest free name: the third note is quil0003 while "Old"
    // keeps quil0001. Subjects are trimmed, a blank one shows Placeholder, and CR and LF each
    // become a space, so "two\r\nlines" reads "two  lines".
    void saveNewNote()
    {
        StoreFixture fixture;
        NoteStore &store = *fixture.store;
        QVERIFY(store.SaveNewNote(QStringLiteral("  Old  "), QStringLiteral("a")).ok);
        // One second on, both later notes are stamped 093006.
        fixture.clock.advanceSeconds(1);
        QVERIFY(store.SaveNewNote(QStringLiteral("   "), QStringLiteral("b")).ok);
        QVERIFY(store.SaveNewNote(QStringLiteral("two\r\nlines"), QStringLiteral("c")).ok);

        const NoteCollection &notes = store.collection();
        QCOMPARE(notes.count(), 3);
        QCOMPARE(notes.note(1).subject, QStringLiteral("two  lines"));
        QCOMPARE(notes.note(2).subject, Placeholder);
        QCOMPARE(notes.note(2).created, QStringLiteral("20240315093006"));
        QCOMPARE(notes.note(2).modified, notes.note(2).created);
        QCOMPARE(notes.note(3).subject, QStringLiteral("Old"));
        QCOMPARE(notes.note(3).fileBaseName, QStringLiteral("quil0001"));
        QCOMPARE(fixture.readRaw(QStringLiteral("quil0003")),
                 QByteArray("q01001\r\n20240315093006\r\n20240315093006\r\ntwo  lines\r\n!c\r\n"));

        // A deleted note's number is given again.
        QVERIFY(store.DeleteNote(2).ok);
        QVERIFY(store.SaveNewNote(QStringLiteral("Again"), QString()).ok);
        QCOMPARE(notes.note(1).fileBaseName, QStringLiteral("quil0002"));
    }

    // With 400 notes listed a new note is refused before anything is written, so the directory
    // stays empty.
    void noteLimit()
    {
        StoreFixture fixture;
        NoteCollection listed;
        for (int number = 1; number <= 400; ++number) {
            NoteRecord record;
            record.fileBaseName = NoteStore::fileBaseNameFor(number);
            listed.append(record);
        }
        fixture.store->setListedNotes(listed);
        const WriteResult refused = fixture.store->SaveNewNote(QStringLiteral("401st"), QStringLiteral("x"));
        QVERIFY(!refused.ok);
        QVERIFY(!refused.error.isEmpty());
        QCOMPARE(fixture.store->collection().count(), 400);
        QVERIFY(QDir(fixture.directory()).isEmpty());

        // 399 notes but every name taken by some file: refused, nothing overwritten.
        listed.remove(400);
        fixture.store->setListedNotes(listed);
        // A foreign file under the name left unlisted is neither taken for the new note nor
        // overwritten.
        fixture.writeRaw(QStringLiteral("quil0400"), "kept");
        QVERIFY(!fixture.store->SaveNewNote(QStringLiteral("x"), QStringLiteral("x")).ok);
        QCOMPARE(fixture.store->collection().count(), 399);
        QCOMPARE(fixture.readRaw(QStringLiteral("quil0400")), QByteArray("kept"));
    }

    // A blank subject is stored empty, in the record and as an empty fourth line, and only
    // listSubject shows Placeholder; created keeps Now and modified moves five seconds.
    void saveEditedNote()
    {
        StoreFixture fixture;
        NoteStore &store = *fixture.store;
        QVERIFY(store.SaveNewNote(QStringLiteral("Subject"), QStringLiteral("old")).ok);
        fixture.clock.advanceSeconds(5);
        QVERIFY(store.SaveEditedNote(1, QStringLiteral("  "), QStringLiteral("new")).ok);
        const NoteRecord &record = store.collection().note(1);
        QCOMPARE(record.subject, QString());
        QCOMPARE(record.listSubject(), Placeholder);
        QCOMPARE(record.created, Now);
        QCOMPARE(record.modified, QStringLiteral("20240315093010"));
        QCOMPARE(fixture.readRaw(QStringLiteral("quil0001")),
                 QByteArray("q01001\r\n20240315093005\r\n20240315093010\r\n\r\n!new\r\n"));
    }

    void deleteNote()
    {
        StoreFixture fixture;
        NoteStore &store = *fixture.store;
        // Each new note takes number 1, so the last one, "a", ends up first.
        for (const char *subject : {"c", "b", "a"})
            QVERIFY(store.SaveNewNote(QString::fromLatin1(subject), QString()).ok);
        // Notes a, b, c in files quil0003, quil0002, quil0001.
        store.setNoteUnlocked(true);
        // Deleting clears the unlocked state and removes quil0003.
        QVERIFY(store.DeleteNote(1).ok);
        QVERIFY(!store.NoteUnlocked());
        QVERIFY(!QFileInfo::exists(fixture.path(QStringLiteral("quil0003"))));
        QCOMPARE(store.collection().note(1).subject, QStringLiteral("b"));

        // Already gone: the note leaves quietly.
        QVERIFY(QFile::remove(fixture.path(QStringLiteral("quil0002"))));
        // A file already gone still counts as a successful delete.
        QVERIFY(store.DeleteNote(1).ok);
        QCOMPARE(store.collection().count(), 1);

        // A file that cannot be deleted keeps its note, and the caller learns why. What stands there now
        // is not what was shown, so the delete is asked for again first.
        QVERIFY(QFile::remove(fixture.path(QStringLiteral("quil0001"))));
        QVERIFY(QDir().mkdir(fixture.path(QStringLiteral("quil0001"))));
        fixture.writeRaw(QStringLiteral("quil0001.nte/x"), "inside");
        // changed reports that what stands at the name now differs from what was shown; the second
        // call passes true to go ahead, and fails on the directory with content.
        QVERIFY(store.DeleteNote(1).changed);
        const DeleteResult refused = store.DeleteNote(1, true);
        QVERIFY(!refused.ok);
        QVERIFY(!refused.error.isEmpty());
        QCOMPARE(store.collection().count(), 1);

        QVERIFY(QDir(fixture.path(QStringLiteral("quil0001"))).removeRecursively());
        QVERIFY(store.DeleteNote(1).ok);
        QVERIFY(store.collection().isEmpty());
        // Deleting from an empty collection still succeeds.
        QVERIFY(store.DeleteNote(1).ok);
    }

    // A keyword matches, in any case, a subject that is exactly the keyword plus a trailing z with
    // no leading space; the value is the trimmed first content line after "!", from the first
    // matching note, and empty when nothing matches or there is no content line.
    void readKeyword_data()
    {
        QTest::addColumn<QByteArrayList>("files"); // subject line, then the fifth line when given
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("value");
        QTest::newRow("any case") << QByteArrayList{"MiNiMiZeZ", "!  xdg-screensaver activate  \r\nmore"}
                                  << "minimize"
                                  << "xdg-screensaver activate";
        QTest::newRow("keyword in capitals") << QByteArrayList{"endz", "!-1"} << "END"
                                             << "-1";
        QTest::newRow("leading space") << QByteArrayList{" minimizez", "!x"} << "minimize"
                                       << "";
        QTest::newRow("no z") << QByteArrayList{"minimize", "!x"} << "minimize"
                              << "";
        QTest::newRow("first of two") << QByteArrayList{"aniz", "!3", "ANIZ", "!5"} << "ani"
                                      << "3";
        QTest::newRow("empty content") << QByteArrayList{"helpz", "!"} << "help"
                                       << "";
        QTest::newRow("four lines only") << QByteArrayList{"helpz", ""} << "help"
                                         << "";
        QTest::newRow("none") << QByteArrayList{"other", "!x"} << "help"
                              << "";
    }

    void readKeyword()
    {
        QFETCH(QByteArrayList, files);
        QFETCH(QString, keyword);
        QFETCH(QString, value);
        StoreFixture fixture;
        QStringList names;
        for (qsizetype i = 0; i + 1 < files.size(); i += 2) {
            names.append(NoteStore::fileBaseNameFor(int(i / 2 + 1)));
            // Short stamps "1" and "2" do here; an empty second entry leaves a file of four lines
            // only.
            const QByteArray head = "q01001\r\n1\r\n2\r\n" + files[i] + "\r\n";
            fixture.writeRaw(names.last(), files[i + 1].isEmpty() ? head : head + files[i + 1] + "\r\n");
        }
        fixture.load(names);
        QCOMPARE(fixture.store->ReadKeyword(keyword), value);
    }

    void protectedKeywordNoteHasNoValue()
    {
        StoreFixture fixture;
        QVERIFY(fixture.store->SaveNewNote(QStringLiteral("Endz"), QStringLiteral("7")).ok);
        QCOMPARE(fixture.store->ReadKeyword(QStringLiteral("end")), QStringLiteral("7"));
        QVERIFY(fixture.store->Lock(1, QStringLiteral("pw"), QStringLiteral("7")).ok);
        // Once protected, the note gives no keyword value.
        QCOMPARE(fixture.store->ReadKeyword(QStringLiteral("end")), QString());
    }

    void fileModes()
    {
        // umask 022 alone would let others read a new file, so 0600 shows the store sets the mode
        // itself.
        const mode_t previous = ::umask(022);
        StoreFixture fixture;
        QVERIFY(fixture.store->SaveNewNote(QStringLiteral("New"), QStringLiteral("x")).ok);
        struct stat info
        {
        };
        QCOMPARE(::stat(QFile::encodeName(fixture.path(QStringLiteral("quil0001"))).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0600));

        // A file opened up by hand is private again once rewritten.
        QCOMPARE(::chmod(QFile::encodeName(fixture.path(QStringLiteral("quil0001"))).constData(), 0640), 0);
        QVERIFY(fixture.store->SaveEditedNote(1, QStringLiteral("New"), QStringLiteral("y")).ok);
        QCOMPARE(::stat(QFile::encodeName(fixture.path(QStringLiteral("quil0001"))).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
        ::umask(previous);
    }

    // The start scan deletes names that add a further suffix to a note or settings file name, as
    // these two do, while the files themselves, an unrelated file and a .bak copy stay; only
    // quil0001 is returned as a note name.
    void leftoverTemporaryFilesRemovedByTheStartScan()
    {
        StoreFixture fixture;
        const QStringList leftovers{QStringLiteral("quil0001.nte.AbC123"),
                                    QStringLiteral("quillbox.ini.x9Y8z7")};
        const QStringList kept{QStringLiteral("quil0001.nte"), QStringLiteral("quillbox.ini"),
                               QStringLiteral("readme.txt"), QStringLiteral("quil0001.nte.bak")};
        for (const QString &name : leftovers + kept) {
            QFile file(fixture.directory() + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(scanNoteDirectory(fixture.directory()).fileBaseNames,
                 QStringList{QStringLiteral("quil0001")});
        for (const QString &name : leftovers)
            QVERIFY2(!QFileInfo::exists(fixture.directory() + name), qPrintable(name));
        for (const QString &name : kept)
            QVERIFY2(QFileInfo::exists(fixture.directory() + name), qPrintable(name));
    }
};

QTEST_GUILESS_MAIN(TestNoteStore)
#include "tst_notestore.moc"
