// Finding words in every note: how texts are folded, which notes hold the words, where the words are
// in a text, and what the index made for one find keeps and reads.
#include "core/find/notesearchindex.h"
#include "core/find/searchfolding.h"
#include "storefixture.h"

#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

NoteRecord record(const QString &subject, bool isProtected = false)
{
    NoteRecord note;
    note.subject = subject;
    note.isProtected = isProtected;
    return note;
}

// Folds the typed words, the subject and the text as the search does, and asks whether every word
// occurs. Subject and text go in apart, so no word matches across their join: "gmilk" is missing
// although "Shopping" ends in g and the text is "milk".
bool finds(const QString &typed, const QString &subject, const QString &text)
{
    return holdsEveryWord(foldedFindWords(typed), foldedForSearch(subject), foldedForSearch(text));
}

} // namespace

Q_DECLARE_METATYPE(QList<TextRange>)

namespace QTest {
// Shows ranges as start+length pairs in a failed QCOMPARE, so {{0, 4}, {14, 4}} prints as "0+4
// 14+4". qstrdup makes a heap copy, as the qPrintable buffer ends with the statement.
template <> char *toString(const QList<TextRange> &ranges)
{
    QStringList shown;
    for (const TextRange &range : ranges)
        shown.append(u"%1+%2"_s.arg(range.start).arg(range.length));
    return qstrdup(qPrintable(shown.join(u' ')));
}
} // namespace QTest

class TestNoteFinding final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows cover case, accents given precomposed or as a separate combining mark, the fi ligature,
    // full-width letters and the Greek final sigma, which folds to the ordinary σ. A character
    // outside the basic plane and a lone surrogate pass through unchanged.
    void folding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("capitals") << u"Note ABC"_s << u"note abc"_s;
        QTest::newRow("accent") << u"Café"_s << u"cafe"_s;
        QTest::newRow("accented capital") << u"CAFÉ"_s << u"cafe"_s;
        QTest::newRow("accent typed as its own mark") << u"Cafe\u0301"_s << u"cafe"_s;
        QTest::newRow("umlaut") << u"Übung Ölfarbe"_s << u"ubung olfarbe"_s;
        QTest::newRow("ligature") << u"\uFB01le"_s << u"file"_s;
        QTest::newRow("Greek with tonos and final sigma") << u"ΌΡΟΣ όρος"_s << u"οροσ οροσ"_s;
        QTest::newRow("Cyrillic") << u"ЁЛКА"_s << u"елка"_s;
        QTest::newRow("full width") << u"ＡＢＣ"_s << u"abc"_s;
        QTest::newRow("outside the basic plane") << u"x\U0001F600y"_s << u"x\U0001F600y"_s;
        QTest::newRow("lone surrogate kept") << QString(QChar(0xD800)) << QString(QChar(0xD800));
    }
    void folding()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(foldedForSearch(text), folded);
        // Each folded character names the one it came from.
        const FoldedText withIndex = foldedWithSourceIndex(text);
        QCOMPARE(withIndex.text, folded);
        QCOMPARE(withIndex.sourceIndex.size(), folded.size() + 1);
        QCOMPARE(withIndex.sourceIndex.last(), text.size());
    }

    void typedWords()
    {
        // Words split at spaces, tabs and line breaks and are folded; the second "milk" is dropped
        // and the order of first appearance is kept. A no-break space separates words too.
        QCOMPARE(foldedFindWords(u"  Milk\tCAFÉ\nmilk  "_s), (QStringList{u"milk"_s, u"cafe"_s}));
        QVERIFY(foldedFindWords(u" \t\u00A0 "_s).isEmpty());
        // A mark alone folds to nothing and is no word.
        QVERIFY(foldedFindWords(u"\u0301"_s).isEmpty());
    }

    void notesHoldingWords_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::newRow("plain word without accent") << u"cafe"_s << u""_s << u"Un Café noir"_s << true;
        QTest::newRow("capitals with accent") << u"CAFÉ"_s << u""_s << u"cafe au lait"_s << true;
        QTest::newRow("all words, any order") << u"milk cafe"_s << u""_s << u"Café with milk"_s << true;
        QTest::newRow("one word missing") << u"milk tea"_s << u""_s << u"Café with milk"_s << false;
        QTest::newRow("words in subject and text")
            << u"shopping milk"_s << u"Shopping"_s << u"milk"_s << true;
        QTest::newRow("part of a word") << u"hop"_s << u"Shopping"_s << u""_s << true;
        QTest::newRow("not across subject and text") << u"gmilk"_s << u"Shopping"_s << u"milk"_s << false;
        QTest::newRow("dot star is no pattern") << u".*"_s << u"anything"_s << u"at all"_s << false;
        QTest::newRow("dot star found as itself") << u".*"_s << u""_s << u"glob a.*b"_s << true;
        QTest::newRow("plus is no repeat") << u"a+b"_s << u""_s << u"aab"_s << false;
        QTest::newRow("plus found as itself") << u"a+b"_s << u""_s << u"a+b=c"_s << true;
        QTest::newRow("brackets") << u"[draft]"_s << u"[Draft] plan"_s << u""_s << true;
        QTest::newRow("open bracket alone") << u"("_s << u""_s << u"f(x"_s << true;
        QTest::newRow("backslash d is no digit") << u"\\d"_s << u""_s << u"room 12"_s << false;
        QTest::newRow("backslash found as itself") << u"\\dir"_s << u""_s << u"C:\\dir"_s << true;
        QTest::newRow("anchors") << u"^$"_s << u""_s << u"price ^$ sign"_s << true;
        QTest::newRow("question mark") << u"why?"_s << u""_s << u"wh"_s << false;
        QTest::newRow("ligature in the note") << u"file"_s << u""_s << u"\uFB01le"_s << true;
    }
    void notesHoldingWords()
    {
        QFETCH(QString, typed);
        QFETCH(QString, subject);
        QFETCH(QString, text);
        QFETCH(bool, found);
        QCOMPARE(finds(typed, subject, text), found);
    }

    void placesInText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<TextRange>>("ranges");
        QTest::newRow("each place") << u"milk and more milk"_s << u"MILK"_s
                                    << QList<TextRange>{{0, 4}, {14, 4}};
        QTest::newRow("accented place") << u"Un Café noir"_s << u"cafe"_s << QList<TextRange>{{3, 4}};
        QTest::newRow("mark goes with its letter")
            << u"Cafe\u0301!"_s << u"cafe"_s << QList<TextRange>{{0, 5}};
        QTest::newRow("part of a ligature marks all of it")
            << u"a \uFB01"_s << u"f"_s << QList<TextRange>{{2, 1}};
        QTest::newRow("two words in order of place")
            << u"tea, then milk, then tea"_s << u"tea milk"_s << QList<TextRange>{{0, 3}, {10, 4}, {21, 3}};
        QTest::newRow("overlapping words joined")
            << u"notebook"_s << u"note book tebo"_s << QList<TextRange>{{0, 8}};
        QTest::newRow("touching places stay apart")
            << u"milkmilk"_s << u"milk"_s << QList<TextRange>{{0, 4}, {4, 4}};
        QTest::newRow("no place") << u"nothing"_s << u"milk"_s << QList<TextRange>{};
        QTest::newRow("specials") << u"x.*y a+b"_s << u".* +"_s << QList<TextRange>{{1, 2}, {6, 1}};
    }
    void placesInText()
    {
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(QList<TextRange>, ranges);
        QCOMPARE(wordRanges(text, foldedFindWords(typed), 100), ranges);
    }

    void placesStopAtTheMost()
    {
        const QString text = u"ab"_s.repeated(50);
        // With words a and b in 100 characters of "abab" and a most of 3, the first three places
        // by position come back, mixing both words.
        const QList<TextRange> first = wordRanges(text, {u"a"_s, u"b"_s}, 3);
        QCOMPARE(first, (QList<TextRange>{{0, 1}, {1, 1}, {2, 1}}));
    }

    // A protected note is found by its subject alone; its text is never asked for, so never kept. The
    // selected note's text, while it is unlocked, can be searched without being kept.
    void indexKeepsNoProtectedText()
    {
        NoteCollection notes;
        notes.append(record(u"Shopping"_s));
        notes.append(record(u"Secret cafe"_s, true));
        notes.append(record(u"Vault"_s, true));
        notes.append(record(u"Unreadable"_s));
        QList<int> asked;
        // The callback gets each note number the index asks text for, counting from 1. Note 1 has
        // text and note 4 none, standing for a file that cannot be read.
        const NoteSearchIndex index(notes, [&asked](int n) -> std::optional<QString> {
            asked.append(n);
            if (n == 1)
                return u"milk, Café"_s;
            return std::nullopt;
        });
        // Notes 2 and 3 are protected, so only 1 and 4 are asked, in that order.
        QCOMPARE(asked, (QList<int>{1, 4}));
        QCOMPARE(index.count(), 4);
        // Note 1 holds "cafe" in its text, folded from "Café". Protected note 2 holds it in its
        // subject, which is still searched.
        QCOMPARE(index.notesHolding(foldedFindWords(u"cafe"_s)), (QList<int>{1, 2}));
        QCOMPARE(index.notesHolding(foldedFindWords(u"milk"_s)), (QList<int>{1}));
        // The extra arguments give the selected note 3's folded text for this call only, so "milk"
        // finds it although the index keeps no text for it.
        QCOMPARE(index.notesHolding(foldedFindWords(u"milk"_s), 3, foldedForSearch(u"Milk inside"_s)),
                 (QList<int>{1, 3}));
        // A note whose text came back as nothing is still found by its subject.
        QCOMPARE(index.notesHolding(foldedFindWords(u"unreadable"_s)), (QList<int>{4}));
    }

    // What the store hands the index: an unprotected note's content, nothing for a protected note
    // even while unlocked, nothing for a file that cannot be read; and reading writes nothing.
    void storeGivesOnlyUnprotectedTexts()
    {
        StoreFixture fixture;
        NoteStore &store = *fixture.store;
        // Each saved note takes number 1 and moves the others down, as the numbers below show:
        // "plain" ends as 1, "locked" as 2 and "gone" as 3.
        QVERIFY(store.SaveNewNote(u"gone"_s, u"x"_s).ok);
        QVERIFY(store.SaveNewNote(u"locked"_s, u"secret milk"_s).ok);
        QVERIFY(store.Lock(1, u"pw"_s, u"secret milk"_s).ok);
        QVERIFY(store.SaveNewNote(u"plain"_s, u"Café\r\nmilk"_s).ok);
        // The note is unlocked here to show that the protected note still gives the index nothing.
        store.setNoteUnlocked(true);
        QVERIFY(QFile::remove(store.noteFilePath(3)));
        // Each file's name with its modification time to the millisecond. An equal list afterwards
        // shows that reading made, removed or touched no file.
        const auto stamps = [&] {
            QStringList seen;
            for (const QFileInfo &file : QDir(fixture.directory()).entryInfoList(QDir::Files))
                seen.append(file.fileName() + file.lastModified().toString(Qt::ISODateWithMs));
            return seen;
        };
        const QStringList before = stamps();

        // The content comes back as stored, accent and \r\n included, unfolded.
        QCOMPARE(store.readSearchableText(1), std::optional<QString>(u"Café\r\nmilk"_s));
        QCOMPARE(store.readSearchableText(2), std::nullopt);
        QCOMPARE(store.readSearchableText(3), std::nullopt);
        QCOMPARE(stamps(), before);
    }
};

QTEST_GUILESS_MAIN(TestNoteFinding)
#include "tst_notefinding.moc"
