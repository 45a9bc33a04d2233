/*
 * Turns a framed box's outline to the focus colour while the box holds keyboard focus, through an
 * event filter parented to the box so that it is deleted with it.
 */
#include "ui/skin/focusoutline.h"

#include <QEvent>
#include <QFrame>

FocusOutline::FocusOutline(QFrame *box) : QObject(box), m_box(box)
{
    box->installEventFilter(this);
}

void FocusOutline::install(QFrame *box)
{
    new FocusOutline(box);
}

bool FocusOutline::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return false;
    // A plain frame draws its outline in the text colour of the window role.
    QPalette palette = m_box->palette();
    if (event->type() == QEvent::FocusIn) {
        m_ownColour = palette.color(QPalette::WindowText);
        palette.setColor(QPalette::WindowText, SkinFocusColour);
    } else if (m_ownColour.isValid()) {
        palette.setColor(QPalette::WindowText, m_ownColour);
    }
    m_box->setPalette(palette);
    return false;
}
