/*
 * Step i takes i sevenths of the height, floored, and centres it by halving the leftover screen:
 * height 100 gives 14, 28, 42 and so on to 100.
 */
#include "core/layout/dialogunroll.h"

#include "core/layout/twipsscale.h"

int centredOffset(int screenExtent, int windowExtent)
{
    return intPart((screenExtent - windowExtent) / 2.0);
}

QList<UnrollStep> dialogUnrollSteps(int fullHeight, int screenHeight)
{
    QList<UnrollStep> steps;
    for (int i = 1; i <= 7; ++i) {
        const int height = intPart(fullHeight * i / 7.0);
        steps.append({centredOffset(screenHeight, height), height});
    }
    return steps;
}
