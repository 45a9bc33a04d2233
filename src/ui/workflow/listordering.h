#pragma once

#include "core/store/notemover.h"
#include "core/workflow/listmenu.h"

#include <QObject>
#include <QPoint>

#include <functional>

class Form1;
class NoteListRows;
class NoteStore;
class QMenu;
struct Settings;

// The order of the note list: the six sorts with the kept sort order, the moves of the selected note,
// and the list's pop-up menu `MnuList1`. The store reorders the notes; the rows follow.
class ListOrdering final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListOrdering)

public:
    // What the menu's other items open; wired by the program.
    struct MenuHooks
    {
        std::function<void()> edit;
        std::function<void()> searchSubject;
        std::function<void()> properties;
    };
    // What a selection shows: a note newly chosen, or the note selected before on the row it moved to.
    enum class Selected
    {
        NoteChosen,
        SameNoteMoved,
    };

    struct Parts
    {
        Form1 &form;
        NoteStore &store;
        Settings &settings;
        NoteListRows &rows;
        MenuHooks menuHooks;
        // The selection's display step, run at once after a row (-1 for none) is selected.
        std::function<void(Selected)> selectNote;
    };

    explicit ListOrdering(Parts parts);

    void Sort(int order);
    void Move(MoveDirection direction);
    // The pop-up menu at a screen position; it acts on the note already selected.
    void ShowListMenu(QPoint globalPosition);
    // The key that opens the menu where the mouse pointer is.
    void showListMenuAtPointer();

    // Selects a row of the list (or none) without the list's own signal, then displays it; the
    // selected row is scrolled to the top when asked.
    void selectRow(int row, bool scrollToTop = false, Selected selected = Selected::NoteChosen);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    QMenu *buildMenu();
    void addEntries(QMenu *menu, const QList<ListMenuEntry> &entries);
    void runMenuItem(const ListMenuEntry &entry);

    Form1 &m_form;
    NoteStore &m_store;
    Settings &m_settings;
    NoteListRows &m_rows;
    MenuHooks m_hooks;
    std::function<void(Selected)> m_selectNote;
};
