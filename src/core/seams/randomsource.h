#pragma once

#include <QtGlobal>

// The program's one random generator: uniform numbers in [0, 1), seeded from the clock at start.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void seed(quint64 value) = 0;
    virtual double next() = 0;
};
