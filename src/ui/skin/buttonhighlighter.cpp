/*
 * Drives one window's picture buttons from mouse events through a held flag shared by reference. A
 * press sets the flag and sinks every button with that art, and a move over a button lights it
 * alone. Release clears the flag, and a move over a watched control resets all faces. While the
 * flag is set, only sinking changes a face.
 */
#include "ui/skin/buttonhighlighter.h"

#include "ui/skin/picturebutton.h"

#include <QAbstractScrollArea>
#include <QEvent>

ButtonHighlighter::ButtonHighlighter(bool &heldFlag, QObject *parent) : QObject(parent), m_held(heldFlag) {}

void ButtonHighlighter::addButton(SkinButton art, PictureButton *button)
{
    m_buttons.append({art, button});
    connect(button, &PictureButton::mouseDown, this, [this, art] {
        m_held = true;
        highlight(art, ButtonFace::Sunk);
    });
    connect(button, &PictureButton::mouseMove, this, [this, art] { highlight(art, ButtonFace::Lit); });
    connect(button, &PictureButton::mouseUp, this, [this] { m_held = false; });
}

void ButtonHighlighter::resetOnMouseMove(QWidget *control)
{
    // Scroll areas see the mouse through their viewport.
    QList<QWidget *> targets{control};
    if (auto *area = qobject_cast<QAbstractScrollArea *>(control))
        targets.append(area->viewport());
    for (QWidget *target : targets) {
        target->setMouseTracking(true);
        target->setAttribute(Qt::WA_NoMousePropagation);
        target->installEventFilter(this);
    }
}

void ButtonHighlighter::highlight(SkinButton art, ButtonFace face)
{
    if (face == ButtonFace::Sunk) {
        // Several buttons may wear the same art, and all of them sink.
        for (const Entry &entry : std::as_const(m_buttons)) {
            if (entry.art == art)
                entry.button->showFace(ButtonFace::Sunk);
        }
    }
    // Sunk and Normal pass no art. After a press the flag is already set, so lightOnly returns and
    // the sunk face stays.
    lightOnly(face == ButtonFace::Lit ? std::optional(art) : std::nullopt);
}

void ButtonHighlighter::reset()
{
    lightOnly(std::nullopt);
}

void ButtonHighlighter::lightOnly(std::optional<SkinButton> lit)
{
    if (m_held)
        return;
    for (const Entry &entry : std::as_const(m_buttons))
        entry.button->showFace(entry.art == lit ? ButtonFace::Lit : ButtonFace::Normal);
}

bool ButtonHighlighter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove)
        reset();
    return QObject::eventFilter(watched, event);
}
