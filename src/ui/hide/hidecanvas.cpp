#include "ui/hide/hidecanvas.h"

#include "core/layout/maincontrol.h"

#include <QPainter>

#include <chrono>

namespace {

constexpr std::chrono::nanoseconds RefreshPeriod{1'000'000'000 / HideCanvas::UpdatesPerSecond};

} // namespace

HideCanvas::HideCanvas(QWidget *parent) : QWidget(parent)
{
    setObjectName(objectNameOf(MainControl::hiddenImage));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_nextRefresh.setSingleShot(true);
    m_nextRefresh.setTimerType(Qt::PreciseTimer);
    connect(&m_nextRefresh, &QTimer::timeout, this, &HideCanvas::sendPending);
}

void HideCanvas::resetImage()
{
    m_image = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_image.fill(Qt::black);
    m_pending = QRect();
    m_nextRefresh.stop();
    m_sinceUpdate.invalidate();
    m_awaitingPaint = false;
}

double HideCanvas::twipsPerPixelX() const
{
    return 1440.0 / logicalDpiX();
}

double HideCanvas::twipsPerPixelY() const
{
    return 1440.0 / logicalDpiY();
}

void HideCanvas::showChanged(const QRect &changed)
{
    // An update not yet painted takes the change along: the same refresh, and no frame shown in part.
    if (m_awaitingPaint) {
        update(m_image.size() == size() ? changed : rect());
        return;
    }
    m_pending |= changed;
    if (m_pending.isEmpty() || m_nextRefresh.isActive())
        return;
    const auto since = std::chrono::nanoseconds(m_sinceUpdate.isValid() ? m_sinceUpdate.nsecsElapsed() : 0);
    if (!m_sinceUpdate.isValid() || since >= RefreshPeriod)
        sendPending();
    else
        m_nextRefresh.start(std::chrono::ceil<std::chrono::milliseconds>(RefreshPeriod - since));
}

void HideCanvas::sendPending()
{
    if (m_pending.isEmpty())
        return;
    // The image is stretched over the widget when their sizes differ: then all of it is shown again.
    const QRect shown = m_image.size() == size() ? m_pending : rect();
    m_pending = QRect();
    m_sinceUpdate.start();
    m_awaitingPaint = true;
    update(shown);
}

void HideCanvas::hideEvent(QHideEvent *event)
{
    m_pending = QRect();
    m_nextRefresh.stop();
    m_awaitingPaint = false;
    QWidget::hideEvent(event);
}

void HideCanvas::paintEvent(QPaintEvent *)
{
    m_awaitingPaint = false;
    QPainter painter(this);
    // No image is made before the first animation: the area is black until then.
    if (m_image.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), m_image);
}
