#include "ui/workflow/listordering.h"

#include "app/program.h"
#include "core/workflow/listmenu.h"
#include "core/workflow/listrowtext.h"
#include "core/workflow/sortmode.h"
#include "core/workflow/sortorders.h"
#include "ui/forms/form1.h"

#include <QCursor>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace {

const QString MoveUpItem = QStringLiteral("MnuMoveUp");
const QString MoveDownItem = QStringLiteral("MnuMoveDown");
const QString MoveTopItem = QStringLiteral("MnuTop");
const QString MoveBottomItem = QStringLiteral("MnuMoveBottom");

void addEntries(QMenu *menu, const QList<ListMenuEntry> &entries)
{
    for (const ListMenuEntry &entry : entries) {
        if (entry.objectName.isEmpty()) {
            menu->addSeparator();
        } else if (!entry.children.isEmpty()) {
            QMenu *submenu = menu->addMenu(entry.caption);
            submenu->setObjectName(entry.objectName);
            submenu->menuAction()->setObjectName(entry.objectName);
            addEntries(submenu, entry.children);
        } else {
            menu->addAction(entry.caption)->setObjectName(entry.objectName);
        }
    }
}

} // namespace

ListOrdering::ListOrdering(Program &program) : m_program(program)
{
    QListWidget *list = m_program.form().controls().List1;
    list->viewport()->installEventFilter(this);
}

void ListOrdering::refillList()
{
    QListWidget *list = m_program.form().controls().List1;
    const QSignalBlocker blocker(list);
    list->clear();
    for (const NoteRecord &record : m_program.store().collection().records())
        list->addItem(noteRowText(record.subject));
}

void ListOrdering::selectRow(int row, bool scrollToTop)
{
    QListWidget *list = m_program.form().controls().List1;
    {
        const QSignalBlocker blocker(list);
        list->setCurrentRow(row);
    }
    if (scrollToTop) {
        if (row >= 0)
            list->scrollToItem(list->item(row), QAbstractItemView::PositionAtTop);
        else
            list->scrollToTop();
    }
    if (m_selectNote)
        m_selectNote();
}

void ListOrdering::Sort(int order)
{
    Form1 &form = m_program.form();
    QListWidget *list = form.controls().List1;
    Settings &settings = m_program.settings();
    if (order == 0) {
        settings.sort_mode = SortMode::withKeptOrder(settings.sort_mode, 0);
        return;
    }
    form.setCursor(Qt::WaitCursor);
    const SortResult result =
        m_sorter.sort(m_program.store().collection(), order, list->currentRow(), settings.sort_mode);
    settings.sort_mode = result.sortMode;
    if (result.reordered) {
        list->hide();
        refillList();
        selectRow(result.selectedRow, true);
        list->show();
    }
    form.unsetCursor();
}

void ListOrdering::Move(MoveDirection direction)
{
    QListWidget *list = m_program.form().controls().List1;
    Settings &settings = m_program.settings();
    const MoveResult result =
        moveNote(m_program.store().collection(), list->currentRow(), direction, settings.sort_mode);
    settings.sort_mode = result.sortMode;
    if (!result.moved)
        return;
    {
        const QSignalBlocker blocker(list);
        QListWidgetItem *item = list->takeItem(result.fromRow);
        list->insertItem(result.toRow, item);
    }
    selectRow(result.toRow);
}

QMenu *ListOrdering::buildMenu()
{
    auto *menu = new QMenu(&m_program.form());
    menu->setObjectName(QStringLiteral("MnuList1"));
    addEntries(menu, listMenuEntries());
    const ListMenuState state =
        listMenuState(m_program.form().controls().List1->currentRow() >= 0, m_program.settings().sort_mode);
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

void ListOrdering::ShowListMenu(QPoint globalPosition)
{
    QMenu *menu = buildMenu();
    // The menu is built afresh at each opening and discarded as it closes. Its item runs once the
    // menu's own event handling has returned: an item that waits with events or opens a dialog lets
    // the discarded menu go while the menu would still be delivering the item's signal.
    connect(menu, &QMenu::triggered, this, [this](QAction *action) {
        QMetaObject::invokeMethod(
            this, [this, item = action->objectName()] { runMenuItem(item); }, Qt::QueuedConnection);
    });
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    menu->popup(globalPosition);
}

void ListOrdering::showListMenuAtPointer()
{
    ShowListMenu(QCursor::pos());
}

void ListOrdering::runMenuItem(const QString &objectName)
{
    const auto call = [](const std::function<void()> &hook) {
        if (hook)
            hook();
    };
    if (objectName == u"MnuEdit")
        call(m_hooks.edit);
    else if (objectName == u"MnuSearch")
        call(m_hooks.searchSubject);
    else if (objectName == u"MnuProperties")
        call(m_hooks.properties);
    else if (objectName == MoveUpItem)
        Move(MoveDirection::Up);
    else if (objectName == MoveDownItem)
        Move(MoveDirection::Down);
    else if (objectName == MoveTopItem)
        Move(MoveDirection::ToFirst);
    else if (objectName == MoveBottomItem)
        Move(MoveDirection::ToLast);
    for (const SortOrder &order : sortOrders()) {
        if (order.menuName == objectName)
            Sort(orderAfterSortItemClick(order.number, m_program.settings().sort_mode));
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
    if (mouse->button() != Qt::RightButton)
        return false;
    if (type == QEvent::MouseButtonRelease)
        ShowListMenu(mouse->globalPosition().toPoint());
    return true;
}
