#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSizeF>

#include <memory>
#include <optional>

class QRectF;

// The drawing operations of the hide-mode animations over an off-screen image. Coordinates and
// lengths are in twips from the image's top-left corner; what falls outside the image is clipped.
// Painting starts with the first operation and ends at flush(), when the image may be shown.
// The surface keeps the rectangle its operations touched, so only that part need be shown again.
class DrawingSurface final
{
    Q_DISABLE_COPY_MOVE(DrawingSurface)
public:
    DrawingSurface(QImage &image, double twipsPerPixelX, double twipsPerPixelY);
    ~DrawingSurface();

    // The image's size in whole twips.
    int width() const;
    int height() const;
    double twipsPerPixelX() const { return m_twipsPerPixelX; }
    double twipsPerPixelY() const { return m_twipsPerPixelY; }

    void point(double x, double y, const QColor &colour);
    // Both end points included.
    void line(double x1, double y1, double x2, double y2, const QColor &colour);
    // Both corners included.
    void filledBox(double x1, double y1, double x2, double y2, const QColor &colour);
    // The whole outline: horizontal half-axis `radius`, vertical half-axis radius x aspect.
    void ellipse(double x, double y, double radius, const QColor &colour, double aspect = 1.0);
    // The counter-clockwise arc from `start` to `end` (to the full turn without an end), in radians
    // from 3 o'clock. A negative angle counts by its size and adds the line from the centre to that
    // end of the arc, so two negative angles make a pie wedge.
    void arc(double x, double y, double radius, const QColor &colour, double aspect, double start,
             std::optional<double> end = std::nullopt);

    void setFont(const QString &face, int points);
    // Width and height of `text` in the present font, in twips.
    QSizeF textSize(const QString &text);
    // Top-left corner at (x, y), on a transparent ground.
    void text(double x, double y, const QString &text, const QColor &colour);
    void setLineWidth(int pixels);

    // Stretches `picture` over the rectangle (in twips).
    void picture(const QImage &picture, const QRectF &target);
    // Wipes everything to black.
    void repaint();
    // Ends painting so the image can be shown; the next operation begins again.
    void flush();
    // The pixels drawn on since the last call (an empty rectangle when none), to be shown again.
    QRect takeChanged();

private:
    QPainter &painter();
    QPointF toPixels(double x, double y) const;
    void setPen(const QColor &colour);
    // Notes a drawing within `pixels` and `margin` pixels around it (pen width, rounding).
    void touch(const QRectF &pixels, int margin);

    QImage &m_image;
    double m_twipsPerPixelX;
    double m_twipsPerPixelY;
    std::unique_ptr<QPainter> m_painter;
    QFont m_font;
    int m_lineWidth = 1;
    QRect m_changed;
};
