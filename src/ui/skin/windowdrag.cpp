/*
 * The press anchors the pointer's offset in the window; each move keeps that offset under the
 * pointer.
 */
#include "ui/skin/windowdrag.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

void WindowDrag::press(QPoint globalPosition, bool dragAllowed)
{
    m_dragging = true;
    m_anchor = globalPosition - m_window.pos();
    // Elsewhere the press only arms move(); once the compositor takes the move, move() stays off
    // until the next press.
    if (!dragAllowed || m_window.isMaximized() || QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    if (QWindow *handle = m_window.windowHandle(); handle && handle->startSystemMove())
        m_dragging = false;
}

bool WindowDrag::move(QPoint globalPosition, bool dragAllowed)
{
    if (!m_dragging || !dragAllowed || m_window.isMaximized())
        return false;
    m_window.move(globalPosition - m_anchor);
    return true;
}
