/*
 * Describes the note list's pop-up menu as data: the fixed tree of entries, the enabled items and
 * check mark for one pop-up, and the order a sort-item click leaves behind. The sort items take
 * their names and captions from the sort-order table. The check mark and the click rule read the
 * kept order from the ones digit of sort_mode only.
 */
#include "core/workflow/listmenu.h"

#include "core/store/sortmode.h"
#include "core/store/sortorders.h"

#include <QCoreApplication>

namespace {

// Only called with 1 to 6, for which findSortOrder finds an order. The number goes into the
// entry's sortOrder, so a click can report which order it was.
ListMenuEntry sortItem(int order)
{
    const SortOrder *sortOrder = findSortOrder(order);
    return {sortOrder->menuName, sortOrder->caption, {}, ListMenuItem::Sort, order};
}

} // namespace

const QList<ListMenuEntry> &listMenuEntries()
{
    // Empty braces are separators. The Sort submenu groups the six orders in pairs by key, with
    // separators between the pairs. The list is built once, like the order table, so its captions
    // are translated on the first call only.
    static const QList<ListMenuEntry> entries{
        {QStringLiteral("MnuEdit"), QCoreApplication::translate("ListMenu", "&Edit"), {}, ListMenuItem::Edit},
        {},
        {QStringLiteral("MnuSort"),
         QCoreApplication::translate("ListMenu", "&Sort"),
         {sortItem(1), sortItem(2), {}, sortItem(3), sortItem(4), {}, sortItem(5), sortItem(6)}},
        {QStringLiteral("MnuMove"),
         QCoreApplication::translate("ListMenu", "&Move"),
         {
             {QStringLiteral("MnuMoveUp"),
              QCoreApplication::translate("ListMenu", "&Up         (Alt+UpArrow)"),
              {},
              ListMenuItem::MoveUp},
             {QStringLiteral("MnuMoveDown"),
              QCoreApplication::translate("ListMenu", "&Down    (Alt+DownArrow)"),
              {},
              ListMenuItem::MoveDown},
             {QStringLiteral("MnuTop"),
              QCoreApplication::translate("ListMenu", "to &First   (Alt+Home)"),
              {},
              ListMenuItem::MoveToFirst},
             {QStringLiteral("MnuMoveBottom"),
              QCoreApplication::translate("ListMenu", "to &Last   (Alt+End)"),
              {},
              ListMenuItem::MoveToLast},
         }},
        {QStringLiteral("MnuSearch"),
         QCoreApplication::translate("ListMenu", "Searc&h Subject"),
         {},
         ListMenuItem::SearchSubject},
        {},
        {QStringLiteral("MnuProperties"),
         QCoreApplication::translate("ListMenu", "P&roperties"),
         {},
         ListMenuItem::Properties},
    };
    return entries;
}

ListMenuState listMenuState(bool noteSelected, int sortMode)
{
    ListMenuState state;
    state.editEnabled = noteSelected;
    state.moveEnabled = noteSelected;
    state.propertiesEnabled = noteSelected;
    const int kept = SortMode::keptOrder(sortMode);
    // A kept order outside 1 to 6 leaves no item checked, rather than a check on an item that does
    // not exist.
    state.checkedOrder = findSortOrder(kept) != nullptr ? kept : 0;
    state.defaultItem = QStringLiteral("MnuEdit");
    return state;
}

int orderAfterSortItemClick(int clickedOrder, int sortMode)
{
    // Example: with sort_mode 13, clicking item 3 gives 0 and the list is no longer kept sorted,
    // while clicking item 5 gives 5. The tens digit plays no part.
    return clickedOrder == SortMode::keptOrder(sortMode) ? 0 : clickedOrder;
}
