#include "ui/skin/buttonhighlighter.h"

#include "ui/skin/picturebutton.h"

#include <QAbstractScrollArea>
#include <QEvent>

ButtonHighlighter::ButtonHighlighter(bool &heldFlag, QObject *parent) : QObject(parent), m_held(heldFlag) {}

void ButtonHighlighter::addButton(int code, PictureButton *button)
{
    m_buttons.append({code, button});
    connect(button, &PictureButton::mouseDown, this, [this, code] {
        m_held = true;
        highlight(SunkOffset + code);
    });
    connect(button, &PictureButton::mouseMove, this, [this, code] { highlight(code); });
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

void ButtonHighlighter::highlight(int code)
{
    for (const Entry &entry : std::as_const(m_buttons)) {
        if (code == SunkOffset + entry.code)
            entry.button->showFace(ButtonFace::Sunk);
    }
    if (m_held)
        return;
    for (const Entry &entry : std::as_const(m_buttons))
        entry.button->showFace(entry.code == code ? ButtonFace::Lit : ButtonFace::Normal);
}

bool ButtonHighlighter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove)
        highlight(0);
    return QObject::eventFilter(watched, event);
}
