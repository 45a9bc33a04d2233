/*
 * Doubles uniform over [0, 1) drawn from a 64-bit Mersenne Twister, restarted by seed().
 */
#pragma once

#include "core/seams/randomsource.h"

#include <random>

class MersenneRandom final : public RandomSource
{
public:
    void seed(quint64 value) override { m_engine.seed(value); }
    double next() override { return m_distribution(m_engine); }

private:
    std::mt19937_64 m_engine;
    std::uniform_real_distribution<double> m_distribution{0.0, 1.0};
};
