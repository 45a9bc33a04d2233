/*
 * Draws in twips onto an image it borrows by reference. Each operation divides twips by
 * twips-per-pixel, paints through a painter made on first need, and adds the pixels it touched,
 * clipped to the image, to a changed rectangle. flush() ends the painter so the image can be
 * shown, and the next operation makes a new one with the present font. Single points skip the
 * painter and write the pixel directly. takeChanged() hands over the rectangle and starts it
 * afresh.
 */
#include "ui/hide/drawingsurface.h"

#include <QFontMetricsF>
#include <QRectF>

#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr double FullTurn = 2 * std::numbers::pi;

// QPainter arcs take sixteenths of a degree: pi / 2 gives 90 x 16 = 1440.
int sixteenthsOfDegree(double radians)
{
    return static_cast<int>(std::lround(radians * 180.0 / std::numbers::pi * 16.0));
}

} // namespace

DrawingSurface::DrawingSurface(QImage &image, double twipsPerPixelX, double twipsPerPixelY)
    : m_image(image), m_twipsPerPixelX(twipsPerPixelX), m_twipsPerPixelY(twipsPerPixelY),
      m_font(QStringLiteral("arial"), 8)
{
}

DrawingSurface::~DrawingSurface() = default;

int DrawingSurface::width() const
{
    // Truncated to whole twips: 800 pixels at 15 twips each give 12000.
    return static_cast<int>(m_image.width() * m_twipsPerPixelX);
}

int DrawingSurface::height() const
{
    return static_cast<int>(m_image.height() * m_twipsPerPixelY);
}

QPainter &DrawingSurface::painter()
{
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_image);
        m_painter->setFont(m_font);
    }
    return *m_painter;
}

void DrawingSurface::flush()
{
    m_painter.reset();
}

QRect DrawingSurface::takeChanged()
{
    return std::exchange(m_changed, QRect());
}

void DrawingSurface::touch(const QRectF &pixels, int margin)
{
    // Normalizing keeps a rectangle with swapped corners, as from a line drawn leftwards, from
    // counting as empty; the intersection keeps the record inside the image.
    m_changed |=
        pixels.normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin) & m_image.rect();
}

QPointF DrawingSurface::toPixels(double x, double y) const
{
    // Flooring rather than truncating keeps slightly negative twips off pixel 0: -5 twips at 15
    // per pixel give -1, which point() then drops.
    return QPointF(std::floor(x / m_twipsPerPixelX), std::floor(y / m_twipsPerPixelY));
}

void DrawingSurface::setPen(const QColor &colour)
{
    QPen pen(colour, m_lineWidth);
    pen.setCosmetic(true);
    painter().setPen(pen);
}

void DrawingSurface::point(double x, double y, const QColor &colour)
{
    const QPointF at = toPixels(x, y);
    const int px = static_cast<int>(at.x());
    const int py = static_cast<int>(at.y());
    // The direct write below does no clipping, so points off the image are dropped here.
    if (px < 0 || py < 0 || px >= m_image.width() || py >= m_image.height())
        return;
    // A point of one pixel goes straight into the image: far cheaper than a painter call, and the
    // star animations draw hundreds a frame.
    flush();
    // Rows are read as QRgb, which fits only a 32-bit pixel format.
    reinterpret_cast<QRgb *>(m_image.scanLine(py))[px] = colour.rgb();
    m_changed |= QRect(px, py, 1, 1);
}

void DrawingSurface::line(double x1, double y1, double x2, double y2, const QColor &colour)
{
    setPen(colour);
    painter().drawLine(toPixels(x1, y1), toPixels(x2, y2));
    touch(QRectF(toPixels(x1, y1), toPixels(x2, y2)), m_lineWidth + 1);
}

void DrawingSurface::filledBox(double x1, double y1, double x2, double y2, const QColor &colour)
{
    const QPointF a = toPixels(std::min(x1, x2), std::min(y1, y2));
    const QPointF b = toPixels(std::max(x1, x2), std::max(y1, y2));
    // The extra pixel makes the far corner inclusive, so equal corners still fill one pixel.
    const QRectF box(a, b + QPointF(1, 1));
    painter().fillRect(box, colour);
    touch(box, 1);
}

void DrawingSurface::ellipse(double x, double y, double radius, const QColor &colour, double aspect)
{
    const double rx = radius / m_twipsPerPixelX;
    const double ry = radius * aspect / m_twipsPerPixelY;
    const QPointF centre(x / m_twipsPerPixelX, y / m_twipsPerPixelY);
    setPen(colour);
    painter().drawEllipse(centre, rx, ry);
    touch(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry), m_lineWidth + 1);
}

void DrawingSurface::arc(double x, double y, double radius, const QColor &colour, double aspect, double start,
                         std::optional<double> end)
{
    const double from = std::abs(start);
    const double to = end ? std::abs(*end) : FullTurn;
    // A span that would be negative wraps round the turn: from 6.0 to 0.5 the arc runs 0.5 - 6.0 +
    // 2 pi, about 0.78 radians, through 3 o'clock.
    double span = to - from;
    if (span < 0)
        span += FullTurn;

    const QPointF centre(x / m_twipsPerPixelX, y / m_twipsPerPixelY);
    const double rx = radius / m_twipsPerPixelX;
    const double ry = radius * aspect / m_twipsPerPixelY;
    const QRectF bounds(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    setPen(colour);
    painter().drawArc(bounds, sixteenthsOfDegree(from), sixteenthsOfDegree(span));
    // The radius lines run inside the same bounds.
    touch(bounds, m_lineWidth + 1);
    const auto radiusLine = [&](double angle) {
        // Pixel y grows downwards while angles turn counter-clockwise, hence the negated sine.
        painter().drawLine(centre, centre + QPointF(rx * std::cos(angle), -ry * std::sin(angle)));
    };
    if (start < 0)
        radiusLine(from);
    if (end && *end < 0)
        radiusLine(to);
}

void DrawingSurface::setFont(const QString &face, int points)
{
    m_font = QFont(face, points);
    if (m_painter)
        m_painter->setFont(m_font);
}

QSizeF DrawingSurface::textSize(const QString &text)
{
    const QFontMetricsF metrics(m_font, &m_image);
    // Measured against the image so its resolution applies, then scaled from pixels to twips.
    return QSizeF(metrics.horizontalAdvance(text) * m_twipsPerPixelX, metrics.height() * m_twipsPerPixelY);
}

void DrawingSurface::text(double x, double y, const QString &text, const QColor &colour)
{
    const QFontMetricsF metrics(m_font, &m_image);
    // drawText places text by its baseline, so the ascent moves it down from the given top-left
    // corner.
    const QPointF baseline = toPixels(x, y) + QPointF(0, metrics.ascent());
    painter().setPen(colour);
    painter().drawText(baseline, text);
    // Glyphs may reach past their advance (slanted faces, bearings): take both boxes.
    touch(metrics.boundingRect(text).translated(baseline) |
              QRectF(toPixels(x, y), QSizeF(metrics.horizontalAdvance(text), metrics.height())),
          2);
}

void DrawingSurface::setLineWidth(int pixels)
{
    m_lineWidth = pixels;
}

void DrawingSurface::picture(const QImage &picture, const QRectF &target)
{
    const QPointF topLeft = toPixels(target.left(), target.top());
    const QPointF bottomRight = toPixels(target.right(), target.bottom());
    const QRectF box(topLeft, bottomRight);
    painter().drawImage(box, picture);
    touch(box, 1);
}

void DrawingSurface::repaint()
{
    flush();
    m_image.fill(Qt::black);
    // The whole image is marked changed so that all of the black frame is shown.
    m_changed = m_image.rect();
}
