#pragma once

#include <QLine>
#include <QSize>

#include <array>

struct BorderLine
{
    QLine line;      // from its start to its end point, in pixels; the end point is not drawn
    int colourIndex; // of the 16-colour console palette
};

// The four lines that frame a borderless window: left (white), top and right (light grey) and
// bottom (dark grey), one pixel in from the edges.
std::array<BorderLine, 4> frameBorderLines(QSize windowPixels);
