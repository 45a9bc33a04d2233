/*
 * Adds a window's open pop-up menus to its accessible children: indices past the controls Qt
 * reports map, in order, onto the window's visible direct-child menus, and indexOfChild maps such
 * a menu back. The menu list is rebuilt on each call, so the count follows menus as they open and
 * close.
 */
#include "ui/skin/windowaccessible.h"

#include <QMenu>

WindowAccessible::WindowAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) {}

int WindowAccessible::childCount() const
{
    return QAccessibleWidget::childCount() + int(shownMenus().size());
}

QAccessibleInterface *WindowAccessible::child(int index) const
{
    const int controls = QAccessibleWidget::childCount();
    if (index < controls)
        return QAccessibleWidget::child(index);
    const QList<QMenu *> menus = shownMenus();
    // With three controls and one shown menu, index 3 gives that menu and index 5 gives no
    // interface.
    return index - controls < menus.size() ? QAccessible::queryAccessibleInterface(menus.at(index - controls))
                                           : nullptr;
}

int WindowAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (auto *menu = child ? qobject_cast<QMenu *>(child->object()) : nullptr) {
        const qsizetype shown = shownMenus().indexOf(menu);
        if (shown >= 0)
            return QAccessibleWidget::childCount() + int(shown);
    }
    return QAccessibleWidget::indexOfChild(child);
}

// The menus the window opened itself; a submenu belongs to its menu and is reached through it.
QList<QMenu *> WindowAccessible::shownMenus() const
{
    QList<QMenu *> shown;
    for (QMenu *menu : widget()->findChildren<QMenu *>(Qt::FindDirectChildrenOnly)) {
        if (menu->isVisible())
            shown.append(menu);
    }
    return shown;
}
