#pragma once

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QList>
#include <QPixmap>

#include <functional>

// The program's icon: the pictures the skin keeps drawn at the sizes windows and trays ask for at
// once, so that showing a window renders no SVG, and any other size drawn from the SVG when first
// asked for. The window manager is offered the kept sizes.
class ProgramIconEngine final : public QIconEngine
{
public:
    // Draws the icon at a size in device pixels.
    using DrawIcon = std::function<QImage(QSize pixels)>;

    ProgramIconEngine(const QList<QPixmap> &kept, DrawIcon draw);

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine *clone() const override;
    bool isNull() override;

private:
    QPixmap sized(QSize pixels);

    QHash<quint64, QPixmap> m_pixmaps; // by width and height
    QList<QSize> m_keptSizes;
    DrawIcon m_draw;
};
