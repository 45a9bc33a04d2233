/*
 * Checks how note text is broken into printed lines and how a whole note page is laid out on a
 * fake printer page. WrapForPrinter takes a text, the current horizontal position, the line width
 * and a width function, and returns the text with line breaks added. The tests measure one unit
 * per UTF-16 unit, so every expected result can be counted by hand. PrintWrapped, PrintNotePage
 * and printLineWidth are checked through FakePrinterPage, which records each printed run with its
 * position, font and boldness and can be told to fail after a set number of runs.
 */
#include "core/printing/notepage.h"
#include "core/printing/printerwrap.h"
#include "fakeservices.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One unit for every character: the line width counts characters.
const TextWidth characters = [](const QString &text) { return double(text.size()); };

} // namespace

// How a note's content is cut into printed lines, and the page a note prints as.
class TestPrinterWrap final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows pin down the wrapping rules: a break goes after the blank that follows the last
    // word that fits, and a word longer than the line is split between characters. The start
    // position uses up part of the first line, and the text's own line breaks stay.
    void wrap_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("startX");
        QTest::addColumn<double>("lineWidth");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << 0.0 << 10.0 << QString();
        QTest::newRow("fits") << u"abc def"_s << 0.0 << 10.0 << u"abc def"_s;
        QTest::newRow("fits exactly") << u"aaaa bbbbb"_s << 0.0 << 10.0 << u"aaaa bbbbb"_s;
        // "aaaa bbbb " fills exactly 10 units, so cccc starts a new line.
        QTest::newRow("word moves to the next line")
            << u"aaaa bbbb cccc"_s << 0.0 << 10.0 << u"aaaa bbbb \ncccc"_s;
        QTest::newRow("several lines")
            << u"aa bb cc dd ee ff gg"_s << 0.0 << 6.0 << u"aa bb \ncc dd \nee ff \ngg"_s;
        QTest::newRow("long word split between characters")
            << u"abcdefghijklmnopqrstuvwxy"_s << 0.0 << 10.0 << u"abcdefghij\nklmnopqrst\nuvwxy"_s;
        // "ab " takes 3 units, leaving 7 on the line for the long word's first piece, abcdefg.
        QTest::newRow("long word after a short one")
            << u"ab abcdefghijkl"_s << 0.0 << 10.0 << u"ab abcdefg\nhijkl"_s;
        // "abc " brings the position from 5 to 9, and def's 3 units would reach 12, past 10.
        QTest::newRow("from the current position") << u"abc def"_s << 5.0 << 10.0 << u"abc \ndef"_s;
        // " abc " is five units; adding def would make eight, over six.
        QTest::newRow("blank at the start") << u" abc def"_s << 0.0 << 6.0 << u" abc \ndef"_s;
        QTest::newRow("own line breaks are kept") << u"aaa\nbbb ccc"_s << 0.0 << 10.0 << u"aaa\nbbb ccc"_s;
        // The widest line of a piece counts; its line break does not bring the position back.
        QTest::newRow("own line break keeps the position")
            << u"aaaaaaa\nb cccc"_s << 0.0 << 10.0 << u"aaaaaaa\nb \ncccc"_s;
    }
    void wrap()
    {
        QFETCH(QString, text);
        QFETCH(double, startX);
        QFETCH(double, lineWidth);
        QFETCH(QString, expected);
        QCOMPARE(WrapForPrinter(text, startX, lineWidth, characters), expected);
    }

    void charactersAreNeverCutInHalf()
    {
        // A character outside the basic plane is two UTF-16 units; a break never falls between them.
        const QString emoji = u"\U0001F600"_s;
        // With a width of 2 and a width function counting UTF-16 units, each emoji fills a line
        // alone.
        const QString wrapped =
            WrapForPrinter(emoji.repeated(6), 0, 2, [](const QString &text) { return double(text.size()); });
        QCOMPARE(wrapped, (emoji + u"\n"_s).repeated(5) + emoji);
    }

    void widestLine()
    {
        // The widest line between line breaks counts; an empty text measures 0.
        QCOMPARE(widestLineWidth(u"ab\nabcd\nabc"_s, characters), 4.0);
        QCOMPARE(widestLineWidth(QString(), characters), 0.0);
    }

    void printWrappedPrintsWhatFitsAsItStands()
    {
        FakePrinterPage page;
        // With a width of 5000 neither line needs a break, so both print unchanged.
        QVERIFY(PrintWrapped(page, u"short line\nanother"_s, 5000));
        QCOMPARE(page.lines(), QStringList({u"short line"_s, u"another"_s}));
    }

    void printWrappedEndsWhenNothingCanFit()
    {
        // A line narrower than one character: each character stands alone, and printing still ends.
        FakePrinterPage page;
        QVERIFY(PrintWrapped(page, u"abc"_s, 50));
        // All three characters go out in a single run whose text ends with the last one.
        QCOMPARE(page.runs.size(), 1);
        QVERIFY(page.runs.first().text.endsWith(u"c"_s));
    }

    void notePage()
    {
        FakePrinterPage page;
        // The fields are the subject, created time, modified time (none), printed time, content,
        // font family and content point size.
        const NotePrintout note{u"Shopping"_s,
                                u"created text"_s,
                                std::nullopt,
                                u"printed text"_s,
                                u"Milk\nBread"_s,
                                u"DejaVu Serif"_s,
                                9};
        // nullopt means the page printed without an error.
        QCOMPARE(PrintNotePage(page, note), std::nullopt);
        QVERIFY(page.ended);
        // Margins of 250 and 130 printer pixels at 2.4 twips a pixel.
        QCOMPARE(page.origin, QPointF(600, 312));
        QCOMPARE(page.lines(),
                 QStringList({QString(), QString(), u"Q U I L L B O X"_s, QString(), u"subject: Shopping"_s,
                              QString(), u"note created time: created text"_s, u"last modified time: "_s,
                              u"printed time: printed text"_s, QString(), u"Milk"_s, u"Bread"_s}));

        const auto runOf = [&page](const QString &text) {
            for (const FakePrinterPage::Run &run : std::as_const(page.runs)) {
                if (run.text == text)
                    return run;
            }
            return FakePrinterPage::Run{};
        };
        QVERIFY(runOf(u"Q U I L L B O X"_s).bold);
        QVERIFY(runOf(u"subject: "_s).bold);
        QVERIFY(!runOf(u"Shopping"_s).bold);
        // The subject value starts nine characters in, right after the nine-character caption
        // "subject: ".
        QCOMPARE(runOf(u"Shopping"_s).x, 9 * FakePrinterPage::CharacterTwips);
        QVERIFY(runOf(u"note created time: "_s).bold);
        QVERIFY(!runOf(u"created text"_s).bold);
        // The subject prints at 12 points in the note's font family, while the content keeps the
        // note's own size of 9.
        QCOMPARE(runOf(u"Shopping"_s).pointSize, 12.0);
        QCOMPARE(runOf(u"Shopping"_s).family, u"DejaVu Serif"_s);
        QCOMPARE(runOf(u"Milk\nBread"_s).pointSize, 9.0);
        QVERIFY(!runOf(u"Milk\nBread"_s).bold);
    }

    void notePageWrapsToThePrintableWidth()
    {
        // 8 inches less two margins of 251 pixels (602 twips): 103 characters of 100 twips. The
        // content's own line break does not bring the position back, so the long word's first
        // piece is short.
        FakePrinterPage page;
        // 8 inches is 11520 twips; taking away 1204 leaves 10316, room for 103 characters of 100
        // twips.
        QCOMPARE(printLineWidth(page), 11520.0 - 2 * 602);
        const QString word = u"x"_s.repeated(250);
        const QString words = u"word "_s.repeated(30);
        const NotePrintout note{u"s"_s, {}, {}, {}, words + u"\n"_s + word, u"Serif"_s, 10};
        QCOMPARE(PrintNotePage(page, note), std::nullopt);
        // The first ten lines are the heading block that comes before the content.
        const QStringList content = page.lines().mid(10);
        // Twenty words of 5 units fit per line (21 would be 105, over 103). The last ten words
        // leave the position at 50 after the content's break, so the x run gets 53, then 103, then
        // the remaining 94 of its 250.
        QCOMPARE(content, QStringList({u"word "_s.repeated(20), u"word "_s.repeated(10), u"x"_s.repeated(53),
                                       u"x"_s.repeated(103), u"x"_s.repeated(94)}));
    }

    void longSubjectWrapsLikeTheContent()
    {
        // 253 characters after the caption's nine: three lines of at most 103, nothing lost.
        FakePrinterPage page;
        QString subject;
        // Builds five-character pieces, w000 followed by a blank and so on, until the subject
        // reaches 253 characters, then cuts it there.
        for (int word = 0; subject.size() < 253; ++word)
            subject += u"w%1 "_s.arg(word, 3, 10, QLatin1Char('0'));
        subject.truncate(253);
        const NotePrintout note{subject, {}, {}, {}, u"content"_s, u"Serif"_s, 10};
        QCOMPARE(PrintNotePage(page, note), std::nullopt);
        const QStringList lines = page.lines();
        // The subject's lines run from index 4 up to the first empty line found from index 5 on.
        const qsizetype subjectLines = lines.indexOf(QString(), 5) - 4;
        QCOMPARE(subjectLines, 3);
        const QStringList printed = lines.mid(4, subjectLines);
        for (const QString &printedLine : printed)
            QVERIFY2(printedLine.size() <= 103, qPrintable(printedLine));
        // Joined without separators, the lines give back the caption and subject exactly, so no
        // break drops a character.
        QCOMPARE(printed.join(QString()), u"subject: "_s + subject);
        QCOMPARE(lines.value(4 + subjectLines + 1), u"note created time: "_s);
    }

    void failingPrinterEndsTheJob()
    {
        FakePrinterPage page;
        // The fake page fails once three runs have printed.
        page.failAfterRuns = 3;
        const NotePrintout note{u"s"_s, {}, {}, {}, u"content"_s, u"Serif"_s, 10};
        // The page's error text comes back, and printing stops at the three runs already made.
        QCOMPARE(PrintNotePage(page, note), std::optional<QString>(page.errorText()));
        QCOMPARE(page.runs.size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestPrinterWrap)
#include "tst_printerwrap.moc"
