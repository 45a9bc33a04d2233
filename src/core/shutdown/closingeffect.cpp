/*
 * Provides the closing animation's colour and frames. closingColourFromKeyword maps a stored text
 * to a colour index. The collapse functions list the successive rectangles of a window shrinking
 * toward its middle line along one dimension, each a fixed fraction of the one before, until that
 * dimension is no longer above its stop.
 */
#include "core/shutdown/closingeffect.h"

#include <cmath>

namespace {

constexpr int VerticalStopTwips = 120;
constexpr int HorizontalStopTwips = 50;

// Shrinks one dimension step by step, keeping the rectangle centred on its middle line.
QList<QRect> collapseSteps(QRect rect, Qt::Orientation orientation)
{
    const bool vertical = orientation == Qt::Vertical;
    const int stop = vertical ? VerticalStopTwips : HorizontalStopTwips;
    const double factor = vertical ? 0.8 : 0.7;
    QList<QRect> steps;
    // A window already at or under the stop gives no steps. Since the factor is below 1, each pass
    // shortens the length and the loop ends.
    for (int length = vertical ? rect.height() : rect.width(); length > stop;) {
        // A height of 1000 twips goes 800, 640, 512, 409, and so on to 105, ten steps; the first
        // moves the top down by 100.
        const int shorter = static_cast<int>(factor * length);
        const int shift = (length - shorter) / 2;
        if (vertical)
            rect = QRect(rect.left(), rect.top() + shift, rect.width(), shorter);
        else
            rect = QRect(rect.left() + shift, rect.top(), shorter, rect.height());
        steps.append(rect);
        length = shorter;
    }
    return steps;
}

} // namespace

int closingColourFromKeyword(const QString &text)
{
    bool ok = false;
    // Unlike settingNumber, surrounding whitespace is allowed here.
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return DefaultClosingColour;
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const double rounded = std::nearbyint(value);
    // A rounded value outside NoClosingAnimation..15 falls back to the default, just as an
    // unparsable text does.
    if (rounded < NoClosingAnimation || rounded > 15)
        return DefaultClosingColour;
    return static_cast<int>(rounded);
}

QList<QRect> verticalCollapseSteps(const QRect &window)
{
    return collapseSteps(window, Qt::Vertical);
}

QList<QRect> horizontalCollapseSteps(const QRect &window)
{
    return collapseSteps(window, Qt::Horizontal);
}
