/*
 * Maps animation phases, speeds and distances to grays and draws palette colours, all from
 * arithmetic on the arguments and the random source.
 */
#include "core/hide/animationshading.h"

#include "core/seams/randomsource.h"

#include <cmath>
#include <cstdlib>

int randomPaletteIndex(RandomSource &random)
{
    return static_cast<int>(random.next() * 15) + 1;
}

int phaseGray(int phase)
{
    // Integer arithmetic: phase 10 gives 255 * 10 / 20 = 127, phase 0 gives 255.
    return phase <= 30 ? 255 * std::abs(20 - phase) / 20 : 255;
}

int trailingWedgeGray(int phase)
{
    return phase < 32 ? 255 * std::abs(20 - phase) / 20 : 255;
}

int driftStarGray(int speed)
{
    return speed < 40 ? speed * 255 / 60 : 255;
}

int warpStarGray(double distance, double reach)
{
    if (distance >= reach)
        return 255;
    // The 0.4 power lifts near-centre stars quickly: halfway out gives about 193.
    return static_cast<int>(255 * std::pow(distance / reach, 0.4));
}

int nextDissolveColour(int previous, RandomSource &random)
{
    if (previous == 0)
        return randomPaletteIndex(random);
    if (random.next() < 0.5)
        return 0;
    const int colour = randomPaletteIndex(random);
    return colour == previous ? (colour + 1) % 15 : colour;
}
