#pragma once

#include <QDateTime>

// The wall clock, local time. Tests fix it.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};
