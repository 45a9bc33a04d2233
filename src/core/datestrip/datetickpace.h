#pragma once

#include <QDateTime>

#include <chrono>

// The date timer's tick drives the strip and a hide-mode animation waiting to start. It ticks often
// (DateTickShort) while something can change at any moment: the random digits, the stardate's tenth,
// hidden notes. The clock modes change with the minute at the most, so the tick comes just after
// the next whole minute; never later than DateTickLongest, so that a clock set or a machine waking
// from sleep shows on the strip within that.
inline constexpr std::chrono::milliseconds DateTickShort{490};
inline constexpr std::chrono::milliseconds DateTickLongest{10000};

std::chrono::milliseconds nextDateTick(int dateMode, bool notesHidden, const QDateTime &now);
