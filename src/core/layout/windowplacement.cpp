/*
 * Picks the main window's opening point in twips; the 635-pixel width limit goes through the scale
 * so that it is compared with the screen's twips.
 */
#include "core/layout/windowplacement.h"

#include "core/layout/twipsscale.h"

QPoint placeMainWindow(const WindowPlacementRequest &request, const TwipsScale &scale)
{
    if (request.lastLocation) {
        const QPoint p = request.lastPosition;
        // Off screen means lying wholly left of or above the origin, or starting at or beyond the
        // right or bottom edge; a window that only partly overlaps keeps its stored point.
        const bool offScreen = p.x() + request.window.width() <= 0 || p.y() + request.window.height() <= 0 ||
                               p.y() >= request.screen.height() || p.x() >= request.screen.width();
        return offScreen ? QPoint(0, 0) : p;
    }
    if (request.screen.width() < scale.toTwipsX(635))
        return {0, 0};
    return {intPart((request.screen.width() - request.window.width()) / 2.0),
            intPart((request.screen.height() - request.window.height()) / 2.0)};
}
