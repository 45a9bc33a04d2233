/*
 * The lines follow the window size: at 633 x 425 pixels the right one stands at x 631 and the
 * bottom one at y 423.
 */
#include "core/layout/borderlines.h"

std::array<BorderLine, 4> frameBorderLines(QSize windowPixels)
{
    const int w = windowPixels.width();
    const int h = windowPixels.height();
    return {{
        {QLine(1, 2, 1, h - 2), 15},
        {QLine(1, 1, w - 2, 1), 7},
        {QLine(w - 2, 1, w - 2, h - 2), 7},
        {QLine(1, h - 2, w - 1, h - 2), 8},
    }};
}
