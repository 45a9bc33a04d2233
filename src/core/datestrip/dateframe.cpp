/*
 * Builds the ten glyph codes the date strip shows for each mode, and the text a frame reads as.
 * clockFrame picks the layout from the effective mode and fills it through putDate, putYear and
 * putTwoDigits. These reduce each number with unitsDigit, so every code stays 0..9. The
 * approximate stardate gets its frame from its own functions.
 */
#include "core/datestrip/dateframe.h"

#include "core/datestrip/approximatestardate.h"

namespace {

// Writes the two digits of a number 0..99 into positions first and first + 1.
void putTwoDigits(DateFrame &frame, int first, int value)
{
    frame[first] = unitsDigit(value / 10);
    frame[first + 1] = unitsDigit(value);
}

// Writes the last four digits of a year into positions first..first + 3.
void putYear(DateFrame &frame, int first, int year)
{
    // Year 1997 gives 19 and 97; a five-digit year such as 12345 gives 23 and 45, and the rest is
    // dropped.
    putTwoDigits(frame, first, year / 100 % 100);
    putTwoDigits(frame, first + 2, year % 100);
}

// Two two-digit fields, a mark after the first, a dot and the year: the day-first and month-first dates.
void putDate(DateFrame &frame, int first, int mark, int second, int year)
{
    putTwoDigits(frame, 0, first);
    frame[2] = mark;
    putTwoDigits(frame, 3, second);
    frame[5] = GlyphDot;
    putYear(frame, 6, year);
}

} // namespace

QString dateFrameText(const DateFrame &frame)
{
    QString text;
    // Codes 0..9, the dot and the dash each give one character; the blank and any other code give
    // none.
    for (const int code : frame) {
        if (code >= 0 && code <= 9)
            text += QChar(u'0' + code);
        else if (code == GlyphDot)
            text += u'.';
        else if (code == GlyphDash)
            text += u'-';
    }
    return text;
}

int unitsDigit(int value)
{
    const int digit = value % 10;
    // C++ keeps the sign of a remainder, so -13 % 10 is -3, which this turns into 3.
    return digit < 0 ? -digit : digit;
}

int effectiveDateMode(int dateMode)
{
    return dateMode >= 0 && dateMode < DateModeCount ? dateMode : 0;
}

int nextDateMode(int dateMode)
{
    // 6 wraps to 0, and an out-of-range value such as 9 counts as 0 and gives 1.
    return (effectiveDateMode(dateMode) + 1) % DateModeCount;
}

DateFrame clockFrame(int dateMode, const QDateTime &now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    const int mode = effectiveDateMode(dateMode);
    // Each case below writes all ten positions, so the zeroed start never shows.
    DateFrame frame{};
    switch (mode) {
    case 1:
        putDate(frame, date.day(), GlyphDot, date.month(), date.year());
        break;
    case 2:
    case 3:
        frame[0] = GlyphBlank;
        putYear(frame, 1, date.year());
        frame[5] = GlyphDot;
        // Mode 2 writes the month first and mode 3 the day first, so June 25 gives 0625 or 2506
        // after the dot.
        putTwoDigits(frame, mode == 2 ? 6 : 8, date.month());
        putTwoDigits(frame, mode == 2 ? 8 : 6, date.day());
        break;
    case 4:
        // Only the year's last digit fits: June 25, 1997 at 13:48 gives 70625.1348.
        frame[0] = unitsDigit(date.year());
        putTwoDigits(frame, 1, date.month());
        putTwoDigits(frame, 3, date.day());
        frame[5] = GlyphDot;
        putTwoDigits(frame, 6, time.hour());
        putTwoDigits(frame, 8, time.minute());
        break;
    case ApproximateStardateMode:
        frame = approximateStardateFrame(approximateStardate(date, time));
        break;
    // Mode 0 lands here, and so does mode 6, which has no clock frame of its own.
    default:
        putDate(frame, date.month(), GlyphDash, date.day(), date.year());
        break;
    }
    return frame;
}
