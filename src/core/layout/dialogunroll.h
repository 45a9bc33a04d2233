#pragma once

#include <QList>

struct UnrollStep
{
    int top;
    int height;

    bool operator==(const UnrollStep &) const = default;
};

// The seven growing heights of a dialog opening, each centred on the screen, the last one at full
// height. Pixels.
QList<UnrollStep> dialogUnrollSteps(int fullHeight, int screenHeight);

// The top that centres a window of the given height on the screen.
int centredOffset(int screenExtent, int windowExtent);
