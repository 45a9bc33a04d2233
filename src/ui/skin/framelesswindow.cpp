/*
 * Turns a borderless window's own mouse events into dragging. Presses on the background or on a
 * drag-handle picture start a drag, moves continue it, and releases end it. A move that does not
 * drag resets the button faces, so pointing at the background unlights the buttons.
 */
#include "ui/skin/framelesswindow.h"

#include "ui/skin/frameoptions.h"
#include "ui/skin/picturebutton.h"

#include <QMouseEvent>
#include <QWidget>

FramelessWindow::FramelessWindow(QWidget &window, const FrameOptions &options, bool &buttonHeld)
    : m_window(window), m_options(options), m_drag(window), m_highlighter(buttonHeld)
{
    // Tracking is on so that moves with no button down reach the filter and can reset the faces.
    window.setMouseTracking(true);
    window.installEventFilter(this);
}

void FramelessWindow::addDragHandle(PictureButton *handle)
{
    connect(handle, &PictureButton::mouseDown, this,
            [this, handle](Qt::MouseButton, QPoint position) { press(handle->mapToGlobal(position)); });
    connect(handle, &PictureButton::mouseMove, this,
            [this, handle](QPoint position) { move(handle->mapToGlobal(position)); });
    connect(handle, &PictureButton::mouseUp, this, [this] { m_drag.release(); });
}

void FramelessWindow::press(QPoint globalPosition)
{
    m_drag.press(globalPosition, m_options.dragBackground);
}

void FramelessWindow::move(QPoint globalPosition)
{
    if (!m_drag.move(globalPosition, m_options.dragBackground))
        m_highlighter.reset();
}

bool FramelessWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The filter returns true for each mouse event it handles, so the window itself never sees
        // it.
        press(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseMove:
        move(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        m_drag.release();
        Q_EMIT backgroundReleased(mouse->button(), mouse->globalPosition().toPoint());
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
