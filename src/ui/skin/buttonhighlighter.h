#pragma once

#include "ui/skin/skin.h"

#include <QList>
#include <QObject>

#include <optional>

class PictureButton;
class QWidget;

// Swaps the faces of one window's set of picture buttons, each known by the art it wears. While a
// button is held (the flag passed in, which may be shared by several windows), the held button stays
// sunk and no other face changes.
class ButtonHighlighter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ButtonHighlighter)

public:
    explicit ButtonHighlighter(bool &heldFlag, QObject *parent = nullptr);

    // Registers a button and drives it: mouse-down holds and sinks it, a move lights it, mouse-up
    // lets go of the hold.
    void addButton(SkinButton art, PictureButton *button);
    // Mouse moves over the control put every button back to normal. The control stops passing its
    // mouse events on to the window behind it.
    void resetOnMouseMove(QWidget *control);

    // A sunk face always shows. Unless a button is held, a lit face lights its button and every
    // other button, a sunk one included, goes back to normal; a normal face resets them all.
    void highlight(SkinButton art, ButtonFace face);
    // Every button back to normal, unless one is held.
    void reset();
    bool held() const { return m_held; }
    void setHeld(bool held) { m_held = held; }

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void lightOnly(std::optional<SkinButton> lit);

    struct Entry
    {
        SkinButton art;
        PictureButton *button;
    };
    bool &m_held;
    QList<Entry> m_buttons;
};
