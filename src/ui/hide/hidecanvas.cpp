#include "ui/hide/hidecanvas.h"

#include <QPainter>

HideCanvas::HideCanvas(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("hiddenImage"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    resetImage();
}

void HideCanvas::resetImage()
{
    m_image = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_image.fill(Qt::black);
}

double HideCanvas::twipsPerPixelX() const
{
    return 1440.0 / logicalDpiX();
}

double HideCanvas::twipsPerPixelY() const
{
    return 1440.0 / logicalDpiY();
}

void HideCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(rect(), m_image);
}
