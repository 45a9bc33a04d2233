#pragma once

#include "core/layout/maincontrol.h"
#include "core/workflow/noteareastate.h"

#include <QtCore/qnamespace.h>

struct ControlState
{
    bool visible = false; // seen in the window, its panel included (QWidget::isVisibleTo(window))
    bool enabled = false;

    bool usable() const { return visible && enabled; }
};

// The controls whose state the key table reads.
inline constexpr MainControl KeyedControls[] = {
    MainControl::panel1,  MainControl::panel2,    MainControl::List1,   MainControl::bt_add,
    MainControl::bt_edit, MainControl::bt_del,    MainControl::bt_lock, MainControl::bt_print,
    MainControl::bt_ok,   MainControl::bt_cancel, MainControl::bt_help, MainControl::bt_show,
    MainControl::bt_view, MainControl::bt_min,    MainControl::bt_op,   MainControl::bt_about,
    MainControl::bt_date, MainControl::bt_end,
};

// What the main window's key handler reads before it maps a key.
struct MainKeyState
{
    ByMainControl<ControlState> control; // those of KeyedControls; the others stay unseen
    PanelMode panelMode = PanelMode::Notes;
    PendingAction pendingAction = PendingAction::None;
    bool notesHidden = false;
    bool noteSelected = false;
};

enum class KeyAction
{
    None,
    CloseProgram,
    Delete,
    QuickHelp,
    ListMenu,
    SubjectSearch,
    FindInNotes,
    Ok,
    Cancel,
    ViewNotes,
    HideNotes,
    NextAnimation,
    NewAnimation,
    Repaint,
    Properties,
    Minimize,
    Options,
    Print,
    Edit,
    Add,
    About,
    DateButton,
    EndButton,
    FocusList,
    Lock,
    MoveUp,
    MoveDown,
    MoveToFirst,
    MoveToLast,
};

// The main window's key table: the first row whose key and condition match decides. Only Alt counts
// among the modifiers, so Ctrl+F9 is F9 and Shift+Delete is Delete; the one exception is Ctrl+F, the
// find in every note, since a plain F is typing. The key is never consumed: the
// focused control still receives it, and every picture button returns to its normal face afterwards.
KeyAction mainWindowKeyAction(int key, Qt::KeyboardModifiers modifiers, const MainKeyState &state);
