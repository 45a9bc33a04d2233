/*
 * Formats local date-times as fixed 14-digit stamps, either directly or from the clock's present
 * moment.
 */
#include "core/store/stamp.h"

#include "core/seams/clock.h"

QString stampOf(const QDateTime &dateTime)
{
    return dateTime.toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString NowStamp(const Clock &clock)
{
    return stampOf(clock.now());
}
