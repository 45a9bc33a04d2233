/*
 * Shows a picture button to assistive technologies. Its role and actions are decided at each query
 * from whether its click signals are connected, and the press action goes to the button's click.
 */
#include "ui/skin/picturebuttonaccessible.h"

#include "ui/skin/picturebutton.h"

PictureButtonAccessible::PictureButtonAccessible(PictureButton *button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

PictureButton *PictureButtonAccessible::button() const
{
    // The cast holds because the constructor takes only a PictureButton.
    return static_cast<PictureButton *>(widget());
}

QAccessible::Role PictureButtonAccessible::role() const
{
    return button()->hasClickAction() ? QAccessible::Button : QAccessible::Graphic;
}

QStringList PictureButtonAccessible::actionNames() const
{
    if (!button()->hasClickAction())
        return QAccessibleWidget::actionNames();
    // The press action is listed ahead of the widget's own actions.
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void PictureButtonAccessible::doAction(const QString &actionName)
{
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // A disabled or hidden button takes no mouse clicks, so it takes no presses either.
    if (button()->isEnabled() && button()->isVisible())
        button()->click();
}

QStringList PictureButtonAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}
