/*
 * Keeps the note list's order in step with the store. Sort and Move ask the store for the new
 * order and sort mode, write the mode back to the settings, and let the rows follow before the
 * selection is set again through selectRow, which blocks the list's signal and calls the
 * selectNote hook itself. The pop-up menu is built from listMenuEntries at each opening, with its
 * check marks and enabled items set from listMenuState, and its items run queued through
 * runMenuItem. A filter on the list's viewport turns right clicks into that menu.
 */
#include "ui/workflow/listordering.h"

#include "core/hooks/callifset.h"
#include "core/settings/settings.h"
#include "core/store/notestore.h"
#include "core/store/sortmode.h"
#include "core/store/sortorders.h"
#include "core/workflow/listmenu.h"
#include "ui/forms/form1.h"
#include "ui/workflow/notelistrows.h"

#include <QCursor>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>

ListOrdering::ListOrdering(Parts parts)
    : m_form(parts.form), m_store(parts.store), m_settings(parts.settings), m_rows(parts.rows),
      m_hooks(std::move(parts.menuHooks)), m_selectNote(std::move(parts.selectNote))
{
    // Mouse events land on the viewport, not on the list widget, so the right-click filter sits
    // there.
    m_form.controls().List1->viewport()->installEventFilter(this);
}

void ListOrdering::selectRow(int row, bool scrollToTop, Selected selected)
{
    QListWidget *list = m_form.controls().List1;
    {
        // Blocked so that the list's own current-row signal does not run the display step;
        // selectNote below runs it once, with the kind of selection.
        const QSignalBlocker blocker(list);
        list->setCurrentRow(row);
    }
    if (scrollToTop) {
        if (row >= 0)
            list->scrollToItem(list->item(row), QAbstractItemView::PositionAtTop);
        else
            list->scrollToTop();
    }
    callIfSet(m_selectNote, selected);
}

void ListOrdering::Sort(int order)
{
    QListWidget *list = m_form.controls().List1;
    // Order 0 sorts nothing: only the kept order in sort_mode is set to 0.
    if (order == 0) {
        m_settings.sort_mode = SortMode::withKeptOrder(m_settings.sort_mode, 0);
        return;
    }
    m_form.setCursor(Qt::WaitCursor);
    const SortResult result = m_store.sort(order, list->currentRow(), m_settings.sort_mode);
    m_settings.sort_mode = result.sortMode;
    // The list is hidden while the rows are reordered and the selection is set, and shown again
    // once both are done.
    if (result.reordered) {
        list->hide();
        m_rows.reorder();
        selectRow(result.selectedRow, true, Selected::SameNoteMoved);
        list->show();
    }
    m_form.unsetCursor();
}

void ListOrdering::Move(MoveDirection direction)
{
    const MoveResult result =
        m_store.move(m_form.controls().List1->currentRow(), direction, m_settings.sort_mode);
    // The mode the store returns is kept even when nothing moved.
    m_settings.sort_mode = result.sortMode;
    if (!result.moved)
        return;
    m_rows.move(result.fromRow, result.toRow);
    selectRow(result.toRow, false, Selected::SameNoteMoved);
}

QMenu *ListOrdering::buildMenu()
{
    auto *menu = new QMenu(&m_form);
    menu->setObjectName(QStringLiteral("MnuList1"));
    menu->setAccessibleName(tr("Note list menu"));
    addEntries(menu, listMenuEntries());
    // Check marks and enabled items come from whether a row is selected and from sort_mode alone.
    // Items are found by object name, so a name missing from the entries leaves that setting out.
    const ListMenuState state =
        listMenuState(m_form.controls().List1->currentRow() >= 0, m_settings.sort_mode);
    const auto named = [menu](const QString &name) { return menu->findChild<QAction *>(name); };
    for (const SortOrder &order : sortOrders()) {
        if (QAction *item = named(order.menuName)) {
            item->setCheckable(true);
            item->setChecked(order.number == state.checkedOrder);
        }
    }
    if (QAction *edit = named(QStringLiteral("MnuEdit")))
        edit->setEnabled(state.editEnabled);
    if (QAction *move = named(QStringLiteral("MnuMove")))
        move->setEnabled(state.moveEnabled);
    if (QAction *properties = named(QStringLiteral("MnuProperties")))
        properties->setEnabled(state.propertiesEnabled);
    if (QAction *defaultItem = named(state.defaultItem))
        menu->setDefaultAction(defaultItem);
    return menu;
}

void ListOrdering::addEntries(QMenu *menu, const QList<ListMenuEntry> &entries)
{
    for (const ListMenuEntry &entry : entries) {
        // An entry without an object name is a separator. One with children becomes a submenu
        // whose menu action carries the same name, so the findChild lookups for QAction in
        // buildMenu reach it.
        if (entry.objectName.isEmpty()) {
            menu->addSeparator();
        } else if (!entry.children.isEmpty()) {
            QMenu *submenu = menu->addMenu(entry.caption);
            submenu->setObjectName(entry.objectName);
            submenu->menuAction()->setObjectName(entry.objectName);
            addEntries(submenu, entry.children);
        } else {
            QAction *action = menu->addAction(entry.caption);
            action->setObjectName(entry.objectName);
            // The item runs once the menu's own event handling has returned: an item that waits
            // with events or opens a dialog lets the discarded menu go while the menu would still be
            // delivering the item's signal.
            connect(action, &QAction::triggered, this, [this, entry] {
                QMetaObject::invokeMethod(
                    this, [this, entry] { runMenuItem(entry); }, Qt::QueuedConnection);
            });
        }
    }
}

void ListOrdering::ShowListMenu(QPoint globalPosition)
{
    // The menu is built afresh at each opening and discarded as it closes.
    QMenu *menu = buildMenu();
    // deleteLater, not delete: the menu is still inside its own hide handling when aboutToHide
    // fires.
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    menu->popup(globalPosition);
}

void ListOrdering::showListMenuAtPointer()
{
    ShowListMenu(QCursor::pos());
}

void ListOrdering::runMenuItem(const ListMenuEntry &entry)
{
    switch (entry.item) {
    case ListMenuItem::None:
        break;
    case ListMenuItem::Edit:
        callIfSet(m_hooks.edit);
        break;
    case ListMenuItem::SearchSubject:
        callIfSet(m_hooks.searchSubject);
        break;
    case ListMenuItem::Properties:
        callIfSet(m_hooks.properties);
        break;
    case ListMenuItem::Sort:
        // orderAfterSortItemClick turns the clicked sort and the current mode into the order that
        // Sort receives.
        Sort(orderAfterSortItemClick(entry.sortOrder, m_settings.sort_mode));
        break;
    case ListMenuItem::MoveUp:
        Move(MoveDirection::Up);
        break;
    case ListMenuItem::MoveDown:
        Move(MoveDirection::Down);
        break;
    case ListMenuItem::MoveToFirst:
        Move(MoveDirection::ToFirst);
        break;
    case ListMenuItem::MoveToLast:
        Move(MoveDirection::ToLast);
        break;
    }
}

// A right click leaves the selection alone: its press never reaches the list, and its release opens
// the menu.
bool ListOrdering::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return QObject::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // Other buttons go on to the list untouched. A right press or double click is swallowed, and
    // only the release opens the menu, at the pointer's screen position.
    if (mouse->button() != Qt::RightButton)
        return false;
    if (type == QEvent::MouseButtonRelease)
        ShowListMenu(mouse->globalPosition().toPoint());
    return true;
}
