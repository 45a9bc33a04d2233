#pragma once

#include <QRect>

// Window geometry is reasoned about in twips (1440 to the logical inch) and shown in pixels. This is
// the one place that converts between the two, per axis: a pixel measure becomes whole twips by
// truncation, and twips become the nearest whole pixel.
class TwipsScale final
{
public:
    constexpr TwipsScale() = default;
    constexpr TwipsScale(double twipsPerPixelX, double twipsPerPixelY)
        : m_x(twipsPerPixelX), m_y(twipsPerPixelY)
    {
    }
    static TwipsScale fromDpi(double logicalDpiX, double logicalDpiY);

    double twipsPerPixelX() const { return m_x; }
    double twipsPerPixelY() const { return m_y; }

    int toTwipsX(double pixels) const;
    int toTwipsY(double pixels) const;
    QSize toTwips(QSize pixels) const;
    int toPixelsX(int twips) const;
    int toPixelsY(int twips) const;
    QRect toPixels(const QRect &twips) const;
    QPoint toPixels(QPoint twips) const;
    QPoint toTwips(QPoint pixels) const;

private:
    double m_x = 15.0;
    double m_y = 15.0;
};

// The integer part of a value, rounding towards minus infinity as the layout arithmetic expects.
int intPart(double value);
