// The words a dictionary is asked about, the dictionary chosen for the desktop's language, and
// Hunspell itself with the dictionaries installed here: a word known, a word not, suggestions, the
// personal word list, and a broken or missing dictionary that checks nothing and says nothing.
#include "core/spelling/dictionarychoice.h"
#include "core/spelling/spellingmemory.h"
#include "core/spelling/wordspans.h"
#include "fakeservices.h"
#include "filewriting.h"
#include "services/hunspellchecker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Where installed Hunspell dictionaries are looked for; the Hunspell test skips itself when the
// one it needs is absent.
const QString SystemDictionaries = u"/usr/share/hunspell"_s;

// Turns the spans checkableWords finds into the words themselves; a negative end, the default,
// means the whole text.
QStringList wordsOf(const QString &text, qsizetype from = 0, qsizetype to = -1)
{
    QStringList words;
    for (const WordSpan &word : checkableWords(text, from, to < 0 ? text.size() : to))
        words.append(text.mid(word.start, word.length));
    return words;
}

} // namespace

class TestSpelling final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void words_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("plain") << u"The quick fox."_s << QStringList{u"The"_s, u"quick"_s, u"fox"_s};
        // Apostrophes and hyphens inside a word keep it whole, while a leading quote or dash is
        // not part of it: "'quoted'" gives quoted and "-x" gives x.
        QTest::newRow("apostrophe and hyphen inside")
            << u"don't be well-known 'quoted' -x"_s
            << QStringList{u"don't"_s, u"be"_s, u"well-known"_s, u"quoted"_s, u"x"_s};
        QTest::newRow("typographic apostrophe") << u"it\u2019s"_s << QStringList{u"it\u2019s"_s};
        // A token holding a digit or underscore is left out whole rather than split, so quil0001
        // and file_name yield nothing.
        QTest::newRow("digits and underscores left out")
            << u"v2 quil0001 file_name 42 ok"_s << QStringList{u"ok"_s};
        QTest::newRow("accents and other scripts")
            << u"Café Straße привет"_s << QStringList{u"Café"_s, u"Straße"_s, u"привет"_s};
        QTest::newRow("nothing to check") << u" ... 123 !"_s << QStringList();
    }
    void words()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QCOMPARE(wordsOf(text), words);
    }

    void wordsOfARangeAndAtAPosition()
    {
        const QString text = u"alpha beta gamma"_s;
        // A word the range cuts is not judged.
        QCOMPARE(wordsOf(text, 2, 12), QStringList{u"beta"_s});
        // With 6..16, beta (6..10) and gamma (11..16) lie wholly inside; with 2..12 alpha and
        // gamma were each cut.
        QCOMPARE(wordsOf(text, 6, 16), (QStringList{u"beta"_s, u"gamma"_s}));
        QCOMPARE(checkableWordAt(text, 7), (WordSpan{6, 4}));
        QCOMPARE(checkableWordAt(text, 10), (WordSpan{6, 4})); // just after it
        QCOMPARE(checkableWordAt(text, 0), (WordSpan{0, 5}));
        // Position 3 falls inside 1234, which is no checkable word, so the span is empty, as it is
        // for empty text.
        QCOMPARE(checkableWordAt(u"a 1234 b"_s, 3).length, 0);
        QCOMPARE(checkableWordAt(QString(), 0).length, 0);
    }

    void dictionaryForTheDesktopsLanguage_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");
        // Exact language and country win, else another country of that language; the user's
        // directory comes before the system's, the myspell/dicts place counts too, and an .aff
        // without its .dic counts as no dictionary.
        QTest::newRow("own country") << QStringList{u"de-DE"_s, u"de"_s} << u"sys/de_DE"_s;
        QTest::newRow("another country of the language")
            << QStringList{u"de-CH"_s, u"de"_s} << u"sys/de_AT"_s;
        QTest::newRow("the user's own first") << QStringList{u"en-US"_s} << u"home/en_US"_s;
        QTest::newRow("C is English") << QStringList{u"C"_s} << u"home/en_US"_s;
        QTest::newRow("older place") << QStringList{u"fr-FR"_s} << u"myspell/fr_FR"_s;
        QTest::newRow("none for the language") << QStringList{u"ja-JP"_s, u"ja"_s} << QString();
        QTest::newRow("half a dictionary is none") << QStringList{u"it-IT"_s} << QString();
    }
    void dictionaryForTheDesktopsLanguage()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, chosen);
        QTemporaryDir root;
        const QString home = root.path() + u"/home"_s;
        const QString system = root.path() + u"/sys"_s;
        // en_US exists in both home and system, so the ranking between the two directories shows
        // in the result.
        for (const QString &base :
             {home + u"/hunspell/en_US"_s, system + u"/hunspell/de_AT"_s, system + u"/hunspell/de_DE"_s,
              system + u"/hunspell/en_US"_s, system + u"/myspell/dicts/fr_FR"_s}) {
            writeFile(base + u".aff"_s, "SET UTF-8\n");
            writeFile(base + u".dic"_s, "0\n");
        }
        writeFile(system + u"/hunspell/it_IT.aff"_s, "SET UTF-8\n");
        const QStringList directories = dictionaryDirectories({home, system});
        // The user's hunspell directory must head the list, which the home-first row depends on.
        QCOMPARE(directories.first(), home + u"/hunspell"_s);
        // Rows name results by short prefix, rewritten here into full paths: "sys/de_DE" becomes
        // <root>/sys/hunspell/de_DE, and a null row stays null.
        QString expected = chosen;
        expected.replace(u"home/"_s, home + u"/hunspell/"_s)
            .replace(u"sys/"_s, system + u"/hunspell/"_s)
            .replace(u"myspell/"_s, system + u"/myspell/dicts/"_s);
        QCOMPARE(chooseDictionary(languages, directories), expected);
    }

    void memoryAsksOncePerWord()
    {
        FakeSpellChecker checker;
        checker.waitForDictionary();
        checker.misspelt.insert(u"helo"_s, {u"hello"_s});
        // The memory answers from what it already asked: helo twice and world once cost the
        // checker only two checks.
        SpellingMemory memory(checker);
        QVERIFY(!memory.isCorrect(u"helo"_s));
        QVERIFY(!memory.isCorrect(u"helo"_s));
        QVERIFY(memory.isCorrect(u"world"_s));
        QCOMPARE(checker.checks, 2);
        // Adding reaches the checker's personal list and also turns the remembered answer for helo
        // to correct.
        QVERIFY(memory.addToPersonalWords(u"helo"_s));
        QVERIFY(memory.isCorrect(u"helo"_s));
        QCOMPARE(checker.added, QStringList{u"helo"_s});
    }

    void hunspellChecksWithTheInstalledDictionary()
    {
        const QString english = SystemDictionaries + u"/en_US"_s;
        if (!QFile::exists(english + u".dic"_s))
            QSKIP("the English dictionary is not installed (hunspell-en-us)");
        QTemporaryDir home;
        const QString personal = home.path() + u"/quillbox/personal-words.txt"_s;
        {
            // The dictionary loads on a worker; the UI is told when it is there.
            HunspellChecker checker(english, personal);
            // Receiver for the callback; the lambda writes to the local told, so both must outlive
            // the wait.
            QObject context;
            bool told = false;
            checker.whenDictionaryLoaded(&context, [&told] { told = true; });
            // QTRY_VERIFY runs the event loop until the load notice arrives or the timeout passes.
            QTRY_VERIFY(told);
            QVERIFY(checker.hasDictionary());
            QVERIFY(checker.isCorrect(u"house"_s));
            QVERIFY(checker.isCorrect(u"don't"_s));
            QVERIFY(!checker.isCorrect(u"hosue"_s));
            QVERIFY2(checker.suggestions(u"hosue"_s).contains(u"house"_s),
                     qPrintable(checker.suggestions(u"hosue"_s).join(u", "_s)));
            QVERIFY(!checker.isCorrect(u"Quillboxy"_s));
            QVERIFY(checker.addToPersonalWords(u"Quillboxy"_s));
            QVERIFY(checker.isCorrect(u"Quillboxy"_s));
        }
        // The personal list is the user's alone and outlives the program.
        struct stat status
        {
        };
        QCOMPARE(::stat(QFile::encodeName(personal).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, mode_t(0600));
        // A fresh checker reading the same personal file must know the word added before.
        HunspellChecker again(english, personal);
        again.waitForDictionary();
        QVERIFY(again.isCorrect(u"Quillboxy"_s));

        const QString german = SystemDictionaries + u"/de_DE"_s;
        if (!QFile::exists(german + u".dic"_s))
            QSKIP("the German dictionary is not installed (hunspell-de-de)");
        HunspellChecker deutsch(german, personal);
        deutsch.waitForDictionary();
        QVERIFY(deutsch.isCorrect(u"Straße"_s));
        QVERIFY(!deutsch.isCorrect(u"Strase"_s));
        QVERIFY(deutsch.suggestions(u"Strase"_s).contains(u"Straße"_s));
    }

    void missingOrBrokenDictionaryChecksNothing_data()
    {
        QTest::addColumn<QByteArray>("affix");
        QTest::addColumn<QByteArray>("dictionary");
        // Rows go from no files at all to files Hunspell cannot use; each must end with no
        // dictionary.
        QTest::newRow("none") << QByteArray() << QByteArray();
        QTest::newRow("no word list") << QByteArray("SET UTF-8\n") << QByteArray();
        QTest::newRow("garbage") << QByteArray("\x00\xff\xfe garbage", 12)
                                 << QByteArray("\xff\xfe\x00 nothing", 11);
        QTest::newRow("unknown encoding") << QByteArray("SET NO-SUCH-CODE\n") << QByteArray("1\nword\n");
    }
    void missingOrBrokenDictionaryChecksNothing()
    {
        QFETCH(QByteArray, affix);
        QFETCH(QByteArray, dictionary);
        QTemporaryDir dir;
        const QString base = dir.path() + u"/xx_XX"_s;
        if (!affix.isEmpty())
            writeFile(base + u".aff"_s, affix);
        if (!dictionary.isEmpty())
            writeFile(base + u".dic"_s, dictionary);
        HunspellChecker checker(base, dir.path() + u"/personal.txt"_s);
        checker.waitForDictionary();
        QVERIFY(!checker.hasDictionary());
        // Without a dictionary every word counts as correct and none has suggestions, so nothing
        // gets underlined; adding fails and the personal file is never created.
        QVERIFY(checker.isCorrect(u"anything"_s));
        QVERIFY(checker.suggestions(u"anything"_s).isEmpty());
        QVERIFY(!checker.addToPersonalWords(u"anything"_s));
        QVERIFY(!QFile::exists(dir.path() + u"/personal.txt"_s));
    }
};

QTEST_GUILESS_MAIN(TestSpelling)
#include "tst_spelling.moc"
