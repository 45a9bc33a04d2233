/*
 * Step arithmetic for the hide animations; callers keep the state (offsets, ring, sizes) and pass
 * it back each frame.
 */
#include "core/hide/animationsteps.h"

#include <cmath>
#include <cstdlib>

namespace {

int floorInt(double value)
{
    return static_cast<int>(std::floor(value));
}

} // namespace

QList<int> gridCrossOffsets(int halfHeight)
{
    QList<int> offsets;
    // Each value is floored, so offsets run 10, 14, 19, 26, 36, 50 and on.
    for (int offset = 10; offset < halfHeight && offsets.size() < 47; offset = floorInt(offset * 1.4))
        offsets.append(offset);
    offsets.append(0);
    return offsets;
}

int nextGridOffset(int offset, int halfHeight)
{
    const int next = floorInt(offset * 1.1);
    // Offset 0 stays 0, so the horizon line never moves.
    return next > halfHeight ? 10 : next;
}

QLine gridFanLine(int s, int width, int height)
{
    const int w2 = width / 2;
    const int h2 = height / 2;
    const QPoint top(w2 + floorInt(w2 * s / 6.0), h2);
    const int bx = floorInt(w2 * s / 2.0);
    // For |s| above 2 the bottom end lies past a side, so the line is cut at that side: width
    // 1200, height 900, s = 3 gives bx 900 and ends at (1200, 600).
    if (s != 0 && std::abs(bx) > w2) {
        const int d = std::min(floorInt(3.0 * (std::abs(bx) - w2) / std::abs(s)), h2);
        return QLine(top, QPoint(s < 0 ? 0 : width, height - d));
    }
    return QLine(top, QPoint(w2 + bx, height));
}

int grownTextSize(int size, double growth)
{
    return floorInt(growth * size);
}

RingGrowth grownRing(RingGrowth ring)
{
    ring.step = std::max(ring.step * 0.85, 100.0);
    // From the start ring the step becomes 425 and the radius 525; the step never falls below 100.
    ring.radius = static_cast<int>(std::lround(ring.step + ring.radius));
    return ring;
}

bool ringReachedEdge(int radius, int reach)
{
    return radius * 1.13 > reach;
}

int helixLevelCount(int height)
{
    return height / 270;
}

int helixLevelY(int level, int levelCount, int height)
{
    return 900 + floorInt(static_cast<double>(height - 1500) * level / levelCount);
}

QList<int> targetZoomSizes(int smallerSide)
{
    QList<int> sizes;
    // The loop tests before shrinking, so the last size can be under 400: 800 gives 620, 440, 260.
    for (int size = smallerSide; size > 400;) {
        size -= 180;
        sizes.append(size);
    }
    return sizes;
}

QRect targetPictureRect(QPointF target, int size, int width, int height)
{
    const int half = size / 2;
    int left = std::max(floorInt(target.x() - half), 0);
    int top = std::max(floorInt(target.y() - half), 0);
    if (target.x() + half > width)
        left = width - size;
    if (target.y() + half > height)
        top = height - size;
    return QRect(left, top, size, size);
}
