#pragma once

#include <QPoint>

class QWidget;

// Moving a borderless window with the mouse: a press on its background (or a title) anchors the
// pointer, and each move while the button is down carries the window along. On Wayland, where a
// window cannot place itself, the press hands the move to the compositor instead.
class WindowDrag final
{
public:
    explicit WindowDrag(QWidget &window) : m_window(window) {}

    void press(QPoint globalPosition, bool dragAllowed);
    // True when the move carried the window; false when no drag is under way, dragging is off or
    // the window is maximized, and the caller treats it as an ordinary move.
    bool move(QPoint globalPosition, bool dragAllowed);
    void release() { m_dragging = false; }
    bool isDragging() const { return m_dragging; }

private:
    QWidget &m_window;
    bool m_dragging = false;
    QPoint m_anchor; // the pointer in the window's own coordinates at the press
};
