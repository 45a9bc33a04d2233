#pragma once

#include "ui/skin/skin.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

// An image control: shows one of three prepared faces (normal, lit, sunk), stretched to its size,
// and reports the mouse. A click is delivered after the mouse-up when a button went down and came
// up on this same control, whichever mouse button it was. Clicks and double clicks are commands:
// they are signalled once the mouse event has returned to the event loop, so a command can never
// destroy the button, or the window holding it, under the event's delivery. Controls with a single picture
// simply wear it as all three faces.
class PictureButton final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PictureButton)

public:
    explicit PictureButton(QWidget *parent = nullptr);

    void setFaces(const QPixmap &normal, const QPixmap &lit, const QPixmap &sunk);
    void setFaces(const Skin &skin, SkinButton button);
    void setPicture(const QPixmap &picture);
    void showFace(ButtonFace face);
    ButtonFace face() const { return m_face; }
    QPixmap currentPixmap() const { return m_faces[size_t(m_face)]; }
    const std::array<QPixmap, 3> &faces() const { return m_faces; }

    // Whether a click runs something, and running it as a mouse click does: how assistive
    // technologies press the button.
    bool hasClickAction() const;
    void click();

    // Decides, at each click, whether it is the secondary action; it may clear the mark it reads.
    void setSecondaryClickRule(std::function<bool()> takeSecondary)
    {
        m_takeSecondary = std::move(takeSecondary);
    }

Q_SIGNALS:
    void mouseDown(Qt::MouseButton button, QPoint position);
    void mouseMove(QPoint position);
    void mouseUp(Qt::MouseButton button, QPoint position);
    void clicked();
    void secondaryClicked();
    void doubleClicked();

private:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

    void deliverClick();
    void afterEventReturns(void (PictureButton::*command)());

    std::array<QPixmap, 3> m_faces;
    ButtonFace m_face = ButtonFace::Normal;
    Qt::MouseButton m_pressedButton = Qt::NoButton;
    std::function<bool()> m_takeSecondary;
};
