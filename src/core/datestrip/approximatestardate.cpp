#include "core/datestrip/approximatestardate.h"

namespace {

constexpr int FirstSeasonYear = 1947; // the year whose season is number 0, a hundred years on

// One step of progress is a 108th of a 32-day month, so each month of a season moves it by 108.
constexpr int ProgressPerMonth = 108;
constexpr int SeptemberStart = 1;
constexpr int JanuaryStart = 433;

constexpr int SummerStart = 9800;
// Spreads the summer's minutes (every month counted as 31 days) over 9800..9999.
constexpr double SummerStepsPerMinute = 0.0014775413711583924;

bool inSummerBreak(int month)
{
    return month >= 6 && month <= 8;
}

} // namespace

ApproximateStardate approximateStardate(const QDate &date, const QTime &time)
{
    const int year = date.year();
    const int month = date.month();
    const int day = date.day();
    const int seasonYear = month >= 9 ? year + 1 : year;
    // A floored remainder keeps the season in 0..99 for a clock set before the first season.
    const int season = ((seasonYear - FirstSeasonYear) % 100 + 100) % 100;

    if (inSummerBreak(month)) {
        const int minutes = time.minute() + 60 * (time.hour() + 24 * (day + 31 * (month - 6)));
        const int summer = SummerStart + int(minutes * SummerStepsPerMinute);
        return {season, summer / 10 % 1000, summer % 10};
    }
    const int intoMonth = day * ProgressPerMonth / 32;
    const int monthStart = month >= 9 ? ProgressPerMonth * (month - 9) + SeptemberStart
                                      : ProgressPerMonth * (month - 1) + JanuaryStart;
    const int tenth = (60 * time.hour() + time.minute()) / 144;
    return {season, intoMonth + monthStart, tenth};
}

DateFrame approximateStardateFrame(const ApproximateStardate &stardate)
{
    return {GlyphBlank,
            GlyphBlank,
            GlyphBlank,
            unitsDigit(stardate.season / 10),
            unitsDigit(stardate.season),
            unitsDigit(stardate.progress / 100),
            unitsDigit(stardate.progress / 10),
            unitsDigit(stardate.progress),
            GlyphDot,
            unitsDigit(stardate.tenth)};
}
