/*
 * Tests the pure date-strip logic, with no widgets involved. Each data table feeds one of these:
 * `clockFrame`, `nextDateMode`, `drawRandomFrame`, the mode texts, `dateFrameText` and
 * `nextDateTick`. Every check turns the result into a string or a number through `frameString` or
 * a direct compare. `FakeRandom` supplies scripted draws in order, so a test that scripts one
 * extra value can tell how many draws a call used.
 */
#include "core/datestrip/dateframe.h"
#include "core/datestrip/datemodetexts.h"
#include "core/datestrip/datetickpace.h"
#include "core/datestrip/randomframe.h"
#include "fakeservices.h"
#include "framestring.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestDateFrame final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clockModes_data();
    void clockModes();
    void stepOrder_data();
    void stepOrder();
    void randomRedrawChance_data();
    void randomRedrawChance();
    void randomCodesCoverEveryGlyph();
    void descriptions_data();
    void descriptions();
    void spokenText_data();
    void spokenText();
    void spokenTextLeavesBlanksOut();
    void tickComesWhenTheStripCanChange_data();
    void tickComesWhenTheStripCanChange();
};

namespace {

// Builds a local date-time from calendar fields, with seconds left at zero, so each table row
// states its moment directly.
QDateTime at(int year, int month, int day, int hour, int minute)
{
    return {QDate(year, month, day), QTime(hour, minute)};
}

} // namespace

void TestDateFrame::clockModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("shown");

    // 1997-06-25 13:48 is the example the mode descriptions quote, so these rows also pin the
    // texts' examples to real output.
    const QDateTime example = at(1997, 6, 25, 13, 48);
    QTest::newRow("0 month-day.year") << 0 << example << u"06-25.1997"_s;
    QTest::newRow("1 day.month.year") << 1 << example << u"25.06.1997"_s;
    QTest::newRow("2 year.monthday") << 2 << example << u" 1997.0625"_s;
    QTest::newRow("3 year.daymonth") << 3 << example << u" 1997.2506"_s;
    // Mode 4 keeps only the last digit of the year, so 1997 gives 7, 2000 gives 0 and 2009 gives
    // 9, followed by MMDD.HHMM in 24-hour time.
    QTest::newRow("4 stardate, 24-hour") << 4 << example << u"70625.1348"_s;
    QTest::newRow("0 leading zeros") << 0 << at(2003, 1, 5, 8, 0) << u"01-05.2003"_s;
    QTest::newRow("1 leading zeros") << 1 << at(2003, 1, 5, 8, 0) << u"05.01.2003"_s;
    QTest::newRow("3 end of year") << 3 << at(2009, 12, 31, 23, 59) << u" 2009.3112"_s;
    QTest::newRow("4 midnight") << 4 << at(2000, 1, 1, 0, 0) << u"00101.0000"_s;
    QTest::newRow("4 last minute of a day") << 4 << at(2009, 12, 31, 23, 59) << u"91231.2359"_s;
    QTest::newRow("0 leap day") << 0 << at(2024, 2, 29, 12, 0) << u"02-29.2024"_s;
    // Stored modes outside the known range, above or below, fall back to the month-first date
    // rather than failing.
    QTest::newRow("stored 7 shows mode 0") << 7 << example << u"06-25.1997"_s;
    QTest::newRow("stored -1 shows mode 0") << -1 << example << u"06-25.1997"_s;

    // The approximate stardate: season, progress and summer boundaries.
    QTest::newRow("5 in season, almost midnight") << 5 << at(1997, 3, 19, 22, 0) << u"   50713.9"_s;
    // Mode 5 is right-aligned behind three blanks. The first two digits step up on 1 September
    // rather than on 1 January: 31 August 1997 gives 50999.9 and 1 September gives 51004.0.
    QTest::newRow("5 summer") << 5 << at(1997, 6, 25, 13, 48) << u"   50985.4"_s;
    QTest::newRow("5 last minute of May") << 5 << at(1997, 5, 31, 23, 59) << u"   50969.9"_s;
    QTest::newRow("5 first minute of summer") << 5 << at(1997, 6, 1, 0, 0) << u"   50980.2"_s;
    QTest::newRow("5 last minute of summer") << 5 << at(1997, 8, 31, 23, 59) << u"   50999.9"_s;
    QTest::newRow("5 new season") << 5 << at(1997, 9, 1, 0, 0) << u"   51004.0"_s;
    QTest::newRow("5 last minute of the year") << 5 << at(1997, 12, 31, 23, 59) << u"   51429.9"_s;
    QTest::newRow("5 first minute of the year") << 5 << at(1998, 1, 1, 0, 0) << u"   51436.0"_s;
    // The tenth digit changes between 21:35 and 21:36 on the same day (.8 to .9).
    QTest::newRow("5 tenth before 21:36") << 5 << at(1998, 1, 1, 21, 35) << u"   51436.8"_s;
    QTest::newRow("5 tenth from 21:36") << 5 << at(1998, 1, 1, 21, 36) << u"   51436.9"_s;
    QTest::newRow("5 leap day") << 5 << at(2024, 2, 29, 12, 0) << u"   77638.5"_s;
    // The season number wraps after 99, to 00 in September 2046, and a moment before the first
    // season wraps round to 99 as well.
    QTest::newRow("5 2046, season 99") << 5 << at(2046, 8, 31, 23, 59) << u"   99999.9"_s;
    QTest::newRow("5 September 2046, season 00") << 5 << at(2046, 9, 1, 0, 0) << u"   00004.0"_s;
    QTest::newRow("5 clock before the first season") << 5 << at(1946, 1, 1, 0, 0) << u"   99436.0"_s;
}

void TestDateFrame::clockModes()
{
    QFETCH(int, mode);
    QFETCH(QDateTime, now);
    QFETCH(QString, shown);
    QCOMPARE(frameString(clockFrame(mode, now)), shown);
}

void TestDateFrame::stepOrder_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("next");

    QTest::newRow("0") << 0 << 1;
    QTest::newRow("5") << 5 << 6;
    // The mode after the last one wraps back to 0. A stored mode out of range steps as if it were
    // 0, giving 1.
    QTest::newRow("6 wraps") << 6 << 0;
    QTest::newRow("out of range counts as 0") << 9 << 1;
}

void TestDateFrame::stepOrder()
{
    QFETCH(int, mode);
    QFETCH(int, next);
    QCOMPARE(nextDateMode(mode), next);
}

void TestDateFrame::randomRedrawChance_data()
{
    QTest::addColumn<double>("chance");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<bool>("redraw");

    // The first scripted draw decides the redraw. Draws at or below 0.2 redraw, compared in single
    // precision, so 0.2 itself passes and 0.2000001 does not. A forced redraw ignores the draw.
    QTest::newRow("low draw") << 0.0 << false << true;
    QTest::newRow("exactly 0.2 in single precision") << 0.2 << false << true;
    QTest::newRow("just above 0.2") << 0.2000001 << false << false;
    QTest::newRow("high draw") << 0.9 << false << false;
    QTest::newRow("high draw, forced") << 0.9 << true << true;
}

void TestDateFrame::randomRedrawChance()
{
    QFETCH(double, chance);
    QFETCH(bool, forced);
    QFETCH(bool, redraw);

    FakeRandom random;
    // The chance draw comes first, then ten code draws. The trailing 0.25 must still be the next
    // draw afterwards, which proves that exactly eleven draws were used.
    random.script({chance, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.25});
    QCOMPARE(drawRandomFrame(random, forced).redraw, redraw);
    // The ten codes are drawn whether or not the strip shows them.
    QCOMPARE(random.next(), 0.25);
}

void TestDateFrame::randomCodesCoverEveryGlyph()
{
    FakeRandom random;
    // The first draw (0.0) forces a redraw. The ten code draws are then scaled by 13 and floored:
    // 0.999/13 gives 0, 1.5/13 gives 1, 10/13 gives the dot, 11.5/13 gives the dash and 12/13
    // gives a blank. A draw that becomes 1.0 in single precision must still land on the blank, not
    // past the last glyph.
    const double almostOne = 1.0 - 1e-12; // rounds to 1.0f
    random.script({0.0, 0.0, 0.999 / 13, 1.5 / 13, 5.5 / 13, 9.99 / 13, 10.0 / 13, 11.5 / 13, 12.0 / 13,
                   0.9999, almostOne});
    QCOMPARE(frameString(drawRandomFrame(random, false).frame), u"00159.-   "_s);
}

void TestDateFrame::descriptions_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("description");

    QTest::newRow("date") << 0 << u"Normal 1"_s
                          << u"Current date, showing month, day, and year.\n\n"_s
                             u"Example: June 25, 1997 would be displayed as\n06-25.1997"_s;
    QTest::newRow("stardate")
        << 4 << u"Stardate"_s
        << u"Current date and time in stardate format, showing year, month, day, hour, "_s
           u"and minute.\n\nExample: June 25, 1997 at 01:48pm would be\n70625.1348"_s;
    QTest::newRow("approximate stardate")
        << 5 << u"App. stardate"_s
        << u"Approximation of current \"future\" date displayed in stardate format.  An example is 50713.9.  40 "_s
           u"plus the number of years since TNG started in 1987 makes up the first two digits.  713 means a date "_s
           u"in the later half of a show's season.  9 hints that it's almost midnight."_s;
    QTest::newRow("random") << 6 << u"Random digits"_s
                            << u"Random digits will be displayed, and the digits will be updated every 1~2 "_s
                               u"seconds."_s;
    // A mode with no entry yields empty texts rather than another mode's texts.
    QTest::newRow("unknown") << 7 << u""_s << u""_s;
}

void TestDateFrame::descriptions()
{
    QFETCH(int, mode);
    QFETCH(QString, caption);
    QFETCH(QString, description);
    QCOMPARE(dateModeCaption(mode), caption);
    QCOMPARE(dateModeDescription(mode), description);
}

// What a screen reader reads for the strip: the marks as they look, the blanks left out.
void TestDateFrame::spokenText_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::newRow("month first") << 0 << u"12-13.2026"_s;
    QTest::newRow("day first") << 1 << u"13.12.2026"_s;
}

void TestDateFrame::spokenText()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    // 09:05 on 13 December 2026 is used so that single-digit time fields cannot be mistaken for
    // the date parts the modes show.
    QCOMPARE(dateFrameText(clockFrame(mode, at(2026, 12, 13, 9, 5))), text);
}

void TestDateFrame::spokenTextLeavesBlanksOut()
{
    // Only the last two positions carry marks. Every blank is dropped from the spoken text rather
    // than read as a space.
    DateFrame frame{};
    frame.fill(GlyphBlank);
    frame[8] = GlyphDot;
    frame[9] = 7;
    QCOMPARE(dateFrameText(frame), u".7"_s);
}

void TestDateFrame::tickComesWhenTheStripCanChange_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("milliseconds");
    // The clock modes wait for the next minute, at most ten seconds at a time.
    QTest::newRow("time, 2 s before the minute") << 4 << false << QTime(10, 59, 58) << 2020;
    QTest::newRow("time, 300 ms before") << 4 << false << QTime(10, 59, 59, 700) << 320;
    QTest::newRow("time, on the minute") << 4 << false << QTime(11, 0) << 10000;
    QTest::newRow("date, 1 ms before midnight") << 0 << false << QTime(23, 59, 59, 999) << 21;
    // An unknown mode such as 42 times like a date mode: 5 s before the minute gives 5020.
    QTest::newRow("unknown mode reads as date") << 42 << false << QTime(8, 0, 55) << 5020;
    // Random digits, the stardate and hidden notes keep the short tick.
    QTest::newRow("random digits") << RandomDigitsMode << false << QTime(8, 0, 5) << 490;
    QTest::newRow("stardate") << ApproximateStardateMode << false << QTime(8, 0, 5) << 490;
    QTest::newRow("notes hidden") << 1 << true << QTime(8, 0, 5) << 490;
}

void TestDateFrame::tickComesWhenTheStripCanChange()
{
    QFETCH(int, mode);
    QFETCH(bool, hidden);
    QFETCH(QTime, time);
    QFETCH(int, milliseconds);
    QCOMPARE(nextDateTick(mode, hidden, QDateTime(QDate(2024, 3, 15), time)).count(), milliseconds);
}

QTEST_GUILESS_MAIN(TestDateFrame)
#include "tst_dateframe.moc"
