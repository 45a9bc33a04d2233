#pragma once

#include "core/datestrip/dateframe.h"

#include <QDate>
#include <QTime>

// The "future" date of the approximate stardate mode: a season number, a three-digit progress
// through the season and a tenth digit. A season runs from September to May; the summer break
// carries on counting from 980.2 to 999.9 behind the number of the season that ended in May.
struct ApproximateStardate
{
    int season = 0;   // 0..99
    int progress = 0; // 0..999, shown with leading zeros
    int tenth = 0;    // 0..9
};

ApproximateStardate approximateStardate(const QDate &date, const QTime &time);

// Positions 0..2 blank, then the season's two digits, the progress, a dot and the tenth.
DateFrame approximateStardateFrame(const ApproximateStardate &stardate);
