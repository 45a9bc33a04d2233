#include "core/workflow/listmenu.h"

#include "core/store/sortmode.h"
#include "core/store/sortorders.h"

namespace {

ListMenuEntry sortItem(int order)
{
    const SortOrder *sortOrder = findSortOrder(order);
    return {sortOrder->menuName, sortOrder->caption, {}};
}

} // namespace

const QList<ListMenuEntry> &listMenuEntries()
{
    static const QList<ListMenuEntry> entries{
        {QStringLiteral("MnuEdit"), QStringLiteral("&Edit"), {}},
        {},
        {QStringLiteral("MnuSort"),
         QStringLiteral("&Sort"),
         {sortItem(1), sortItem(2), {}, sortItem(3), sortItem(4), {}, sortItem(5), sortItem(6)}},
        {QStringLiteral("MnuMove"),
         QStringLiteral("&Move"),
         {
             {QStringLiteral("MnuMoveUp"), QStringLiteral("&Up         (Alt+UpArrow)"), {}},
             {QStringLiteral("MnuMoveDown"), QStringLiteral("&Down    (Alt+DownArrow)"), {}},
             {QStringLiteral("MnuTop"), QStringLiteral("to &First   (Alt+Home)"), {}},
             {QStringLiteral("MnuMoveBottom"), QStringLiteral("to &Last   (Alt+End)"), {}},
         }},
        {QStringLiteral("MnuSearch"), QStringLiteral("Searc&h Subject"), {}},
        {},
        {QStringLiteral("MnuProperties"), QStringLiteral("P&roperties"), {}},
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
    state.checkedOrder = findSortOrder(kept) != nullptr ? kept : 0;
    state.defaultItem = QStringLiteral("MnuEdit");
    return state;
}

int orderAfterSortItemClick(int clickedOrder, int sortMode)
{
    return clickedOrder == SortMode::keptOrder(sortMode) ? 0 : clickedOrder;
}
