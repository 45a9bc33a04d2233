/*
 * Picks the delay until the date timer's next tick from the mode, whether notes are hidden and the
 * time of day.
 */
#include "core/datestrip/datetickpace.h"

#include "core/datestrip/dateframe.h"

#include <algorithm>

namespace {

// Lands the tick a little after the minute turns, never just before it.
constexpr std::chrono::milliseconds PastTheMinute{20};

} // namespace

std::chrono::milliseconds nextDateTick(int dateMode, bool notesHidden, const QDateTime &now)
{
    const int mode = effectiveDateMode(dateMode);
    if (notesHidden || mode == RandomDigitsMode || mode == ApproximateStardateMode)
        return DateTickShort;
    const QTime time = now.time();
    // At 45.300 s into a minute the wait is 60000 - 45300 + 20 = 14720 ms, cut down to 10000; at
    // 55.000 s it is 5020.
    const std::chrono::milliseconds intoMinute{time.second() * 1000 + time.msec()};
    const std::chrono::milliseconds toNextMinute = std::chrono::minutes(1) - intoMinute + PastTheMinute;
    return std::min(toNextMinute, DateTickLongest);
}
