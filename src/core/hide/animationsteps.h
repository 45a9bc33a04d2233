#pragma once

#include <QLine>
#include <QList>
#include <QPointF>
#include <QRect>

// The step arithmetic of the hide-mode animations, in twips relative to the drawing area.

// Grid floor: the cross lines' offsets below the horizon, 10 growing by 1.4 while below the half
// height (at most 47), then the horizon line itself at offset 0.
QList<int> gridCrossOffsets(int halfHeight);
// One frame on: 10 % further down; a line that passes the half height comes back at 10. The
// horizon line stays.
int nextGridOffset(int offset, int halfHeight);
// Converging line s (-5..5) of the grid floor: from the horizon to the bottom edge, or to a side
// edge where it would leave the area.
QLine gridFanLine(int s, int width, int height);

// Growing seconds and growing letters: the next point size.
inline constexpr double SecondsGrowth = 1.3;
inline constexpr int SecondsSizeLimit = 200;
inline constexpr double LettersGrowth = 1.2;
inline constexpr int LettersSizeLimit = 250;
int grownTextSize(int size, double growth);

// Ring burst: the ring's radius and its shrinking growth step.
struct RingGrowth
{
    int radius = 100;
    double step = 500;
};
RingGrowth grownRing(RingGrowth ring);
// The ring stops growing once one more step would reach past the nearer edge.
bool ringReachedEdge(int radius, int reach);

// Wedge helix: one level for every 270 twips of height, spread between 900 from the top and 600
// from the bottom.
int helixLevelCount(int height);
int helixLevelY(int level, int levelCount, int height);

// Target zoom: the sizes of the shrinking picture, 180 smaller a frame, from the smaller side down to
// the last one above 400, after which the crosshair shows.
QList<int> targetZoomSizes(int smallerSide);
// Where a size x size picture centred on the target goes, kept inside the area.
QRect targetPictureRect(QPointF target, int size, int width, int height);
