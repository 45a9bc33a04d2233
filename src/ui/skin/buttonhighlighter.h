#pragma once

#include <QList>
#include <QObject>

class PictureButton;
class QWidget;

// Swaps the faces of one window's set of picture buttons. Each button has a code; its sunk code is
// 600 more. While a button is held (the flag passed in, which may be shared by several windows),
// the held button stays sunk and no other face changes.
class ButtonHighlighter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ButtonHighlighter)

public:
    static constexpr int SunkOffset = 600;

    ButtonHighlighter(bool &heldFlag, QObject *parent = nullptr);

    // Registers a button and drives it: mouse-down holds and sinks it, a move lights it, mouse-up
    // lets go of the hold.
    void addButton(int code, PictureButton *button);
    // Mouse moves over the control put every button back to normal (code 0). The control stops
    // passing its mouse events on to the window behind it.
    void resetOnMouseMove(QWidget *control);

    void highlight(int code);
    bool held() const { return m_held; }
    void setHeld(bool held) { m_held = held; }

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    struct Entry
    {
        int code;
        PictureButton *button;
    };
    bool &m_held;
    QList<Entry> m_buttons;
};
