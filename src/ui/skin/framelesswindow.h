#pragma once

#include "ui/skin/buttonhighlighter.h"
#include "ui/skin/skin.h"
#include "ui/skin/windowdrag.h"

#include <QObject>
#include <QPoint>

class PictureButton;
class QWidget;
struct FrameOptions;

// What every borderless, skinned window does alike, the main window and the dialogs: it moves when
// dragged by its background or by a title picture (as the options allow), and its picture buttons
// light and sink under the mouse, going back to normal when the pointer moves over the background
// or a control given to resetOnMouseMove(). The window's own mouse events are taken here.
class FramelessWindow final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FramelessWindow)

public:
    // buttonHeld: the flag set while a mouse button is down on one of the picture buttons; one
    // window's own, or one flag shared by a family of windows.
    FramelessWindow(QWidget &window, const FrameOptions &options, bool &buttonHeld);

    // The picture moves the window as the background does.
    void addDragHandle(PictureButton *handle);
    void addButton(SkinButton art, PictureButton *button) { m_highlighter.addButton(art, button); }
    void resetOnMouseMove(QWidget *control) { m_highlighter.resetOnMouseMove(control); }
    void highlight(SkinButton art, ButtonFace face) { m_highlighter.highlight(art, face); }
    void resetButtonFaces() { m_highlighter.reset(); }
    bool buttonHeld() const { return m_highlighter.held(); }
    void setButtonHeld(bool held) { m_highlighter.setHeld(held); }

Q_SIGNALS:
    // A mouse button came up on the window's own background.
    void backgroundReleased(Qt::MouseButton button, QPoint globalPosition);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void press(QPoint globalPosition);
    void move(QPoint globalPosition);

    QWidget &m_window;
    const FrameOptions &m_options;
    WindowDrag m_drag;
    ButtonHighlighter m_highlighter;
};
