/*
 * Gives the local current date and time through Clock.
 */
#pragma once

#include "core/seams/clock.h"

class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
