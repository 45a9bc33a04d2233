/*
 * Converts between pixels and twips with a per-axis factor of 1440 divided by the logical dpi, 15
 * at 96 dpi, falling back to 15 when the dpi is not positive. Pixels to twips floors and twips to
 * pixels rounds to nearest: at 100 dpi, 7 pixels give 100 twips, and 100 twips give 7 pixels
 * again.
 */
#include "core/layout/twipsscale.h"

#include <cmath>

TwipsScale TwipsScale::fromDpi(double logicalDpiX, double logicalDpiY)
{
    const auto perPixel = [](double dpi) { return dpi > 0 ? 1440.0 / dpi : 15.0; };
    return {perPixel(logicalDpiX), perPixel(logicalDpiY)};
}

// Floors, so -2.5 gives -3, not -2.
int intPart(double value)
{
    return int(std::floor(value));
}

int TwipsScale::toTwipsX(double pixels) const
{
    return intPart(pixels * m_x);
}

int TwipsScale::toTwipsY(double pixels) const
{
    return intPart(pixels * m_y);
}

QSize TwipsScale::toTwips(QSize pixels) const
{
    return {toTwipsX(pixels.width()), toTwipsY(pixels.height())};
}

int TwipsScale::toPixelsX(int twips) const
{
    return int(std::lround(twips / m_x));
}

int TwipsScale::toPixelsY(int twips) const
{
    return int(std::lround(twips / m_y));
}

QRect TwipsScale::toPixels(const QRect &twips) const
{
    return {toPixelsX(twips.left()), toPixelsY(twips.top()), toPixelsX(twips.width()),
            toPixelsY(twips.height())};
}

QPoint TwipsScale::toPixels(QPoint twips) const
{
    return {toPixelsX(twips.x()), toPixelsY(twips.y())};
}

QPoint TwipsScale::toTwips(QPoint pixels) const
{
    return {toTwipsX(pixels.x()), toTwipsY(pixels.y())};
}
