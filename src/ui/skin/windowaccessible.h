#pragma once

#include <QAccessibleWidget>

class QMenu;

// How assistive technologies see a top-level window: a window whose children are its controls and,
// while one is open, the pop-up menu it opened. Qt leaves pop-ups out of the tree (a menu is a window
// of its own), so a screen reader walking the tree would never find the menu on screen.
class WindowAccessible final : public QAccessibleWidget
{
public:
    explicit WindowAccessible(QWidget *window);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QList<QMenu *> shownMenus() const;
};
