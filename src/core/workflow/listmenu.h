#pragma once

#include <QList>
#include <QString>

// What an item of the note list's pop-up menu does.
enum class ListMenuItem
{
    None, // a separator or a submenu
    Edit,
    Sort, // by the entry's sortOrder
    MoveUp,
    MoveDown,
    MoveToFirst,
    MoveToLast,
    SearchSubject,
    Properties,
};

// One entry of the note list's pop-up menu `MnuList1`; an entry without a name is a separator.
struct ListMenuEntry
{
    QString objectName;
    QString caption;
    QList<ListMenuEntry> children; // a submenu's entries
    ListMenuItem item = ListMenuItem::None;
    int sortOrder = 0;
};

// The pop-up menu's entries in order, with their submenus.
const QList<ListMenuEntry> &listMenuEntries();

// The enabled items and the check mark for one pop-up of the menu.
struct ListMenuState
{
    bool editEnabled = false;
    bool moveEnabled = false;
    bool propertiesEnabled = false;
    int checkedOrder = 0; // the sort item that carries the check mark, 0 for none
    QString defaultItem;  // shown bold
};

ListMenuState listMenuState(bool noteSelected, int sortMode);

// The order to sort by after a click on sort item clickedOrder: clicking the checked item removes its
// check mark, and the list stops being kept sorted (order 0).
int orderAfterSortItemClick(int clickedOrder, int sortMode);
