#pragma once

#include <QDateTime>
#include <QString>

class Clock;

// A stamp is a local date and time as 14 digits, "yyyymmddhhnnss": comparing two as text orders them
// in time.
QString stampOf(const QDateTime &dateTime);

// The stamp of the present moment.
QString NowStamp(const Clock &clock);
