#include "ui/skin/picturebutton.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

PictureButton::PictureButton(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
}

void PictureButton::setFaces(const QPixmap &normal, const QPixmap &lit, const QPixmap &sunk)
{
    m_faces = {normal, lit, sunk};
    update();
}

void PictureButton::setFaces(const Skin &skin, SkinButton button)
{
    setFaces(skin.buttonFace(button, ButtonFace::Normal), skin.buttonFace(button, ButtonFace::Lit),
             skin.buttonFace(button, ButtonFace::Sunk));
}

void PictureButton::setPicture(const QPixmap &picture)
{
    setFaces(picture, picture, picture);
}

void PictureButton::showFace(ButtonFace face)
{
    if (face == m_face)
        return;
    m_face = face;
    update();
}

bool PictureButton::hasClickAction() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&PictureButton::clicked)) ||
           isSignalConnected(QMetaMethod::fromSignal(&PictureButton::secondaryClicked));
}

void PictureButton::click()
{
    deliverClick();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    const QPixmap &pixmap = m_faces[size_t(m_face)];
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), pixmap);
}

void PictureButton::mousePressEvent(QMouseEvent *event)
{
    // A second button going down while one is held changes nothing: the first one still owns it.
    if (m_pressedButton == Qt::NoButton)
        m_pressedButton = event->button();
    Q_EMIT mouseDown(event->button(), event->position().toPoint());
}

void PictureButton::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT mouseMove(event->position().toPoint());
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool completesPress = event->button() == m_pressedButton;
    const bool inside = rect().contains(event->position().toPoint());
    if (completesPress)
        m_pressedButton = Qt::NoButton;
    Q_EMIT mouseUp(event->button(), event->position().toPoint());
    if (completesPress && inside)
        deliverClick();
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click still counts as a press, so its release clicks again.
    if (m_pressedButton == Qt::NoButton)
        m_pressedButton = event->button();
    Q_EMIT mouseDown(event->button(), event->position().toPoint());
    afterEventReturns(&PictureButton::doubleClicked);
}

void PictureButton::deliverClick()
{
    afterEventReturns(m_takeSecondary && m_takeSecondary() ? &PictureButton::secondaryClicked
                                                           : &PictureButton::clicked);
}

// A command may wait with events, open a dialog with its own event loop, or close the window that
// holds this button; none of that may happen while the button's mouse event is still being
// delivered. The signal is sent from the application's queue once the event has returned, and not
// at all when the button is gone by then.
void PictureButton::afterEventReturns(void (PictureButton::*command)())
{
    QMetaObject::invokeMethod(
        qApp,
        [button = QPointer<PictureButton>(this), command] {
            if (button)
                Q_EMIT(button->*command)();
        },
        Qt::QueuedConnection);
}
