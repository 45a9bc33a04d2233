/*
 * Maps one key press in the main window to the action it triggers. It reads only a snapshot of
 * which controls are visible and enabled, plus the note area's mode. The rows are tested from top
 * to bottom and the first match wins, so their order is part of the behaviour: moving a row can
 * hand a key to another action. F12, Escape and Enter appear in several rows, and their meaning
 * depends on whether OK stands alone or beside Cancel.
 */
#include "core/workflow/mainkeys.h"

using enum MainControl;

namespace {

// F5 and Alt+N share this toggle, and its direction follows bt_view alone: ViewNotes while it is
// visible, HideNotes otherwise.
KeyAction showOrHideNotes(const MainKeyState &state)
{
    return state.control[bt_view].visible ? KeyAction::ViewNotes : KeyAction::HideNotes;
}

// Reached only as the last row of the table, with Alt held and the list usable. Any other key
// under Alt gives None.
KeyAction altMoveAction(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return KeyAction::MoveUp;
    case Qt::Key_Down:
        return KeyAction::MoveDown;
    case Qt::Key_Home:
        return KeyAction::MoveToFirst;
    case Qt::Key_End:
        return KeyAction::MoveToLast;
    default:
        return KeyAction::None;
    }
}

} // namespace

KeyAction mainWindowKeyAction(int key, Qt::KeyboardModifiers modifiers, const MainKeyState &s)
{
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const auto altKey = [&](Qt::Key k) { return alt && key == k; };
    // These two layouts of OK split F12 and Escape: beside Cancel they cancel, and with OK alone
    // they confirm.
    const bool okAlone = s.control[bt_ok].visible && !s.control[bt_cancel].visible;
    const bool okAndCancel = s.control[bt_ok].visible && s.control[bt_cancel].visible;

    // Alt+F4 is tested first, so it closes the program whatever panel or pending action is
    // showing.
    if (altKey(Qt::Key_F4))
        return KeyAction::CloseProgram;
    // Delete without Alt also matches, and since only Alt is tested, Shift+Delete counts too.
    if ((key == Qt::Key_Delete || altKey(Qt::Key_D)) && s.control[panel1].visible &&
        s.control[bt_del].usable())
        return KeyAction::Delete;
    if (altKey(Qt::Key_H) && s.control[bt_help].usable())
        return KeyAction::QuickHelp;
    if (key == Qt::Key_F2 && s.control[List1].usable())
        return KeyAction::ListMenu;
    if (key == Qt::Key_F3 && s.control[List1].usable())
        return KeyAction::SubjectSearch;
    // The only row that reads Ctrl. It requires Alt to be up, so Ctrl+Alt+F reaches no action.
    if (key == Qt::Key_F && modifiers.testFlag(Qt::ControlModifier) && !alt && s.control[List1].usable())
        return KeyAction::FindInNotes;
    // F12 cancels when both buttons show and confirms only when OK is alone, two rows down. F9
    // confirms whenever OK is visible, even beside Cancel.
    if (key == Qt::Key_F12 && okAndCancel)
        return KeyAction::Cancel;
    if (key == Qt::Key_F9 && s.control[bt_ok].visible)
        return KeyAction::Ok;
    if (key == Qt::Key_F12 && okAlone)
        return KeyAction::Ok;
    // Escape first brings hidden notes back, before it can cancel or confirm. Example: with notes
    // hidden and both OK and Cancel showing, Escape gives ViewNotes, not Cancel.
    if (key == Qt::Key_Escape && s.notesHidden && s.control[bt_show].usable() && s.control[bt_view].visible)
        return KeyAction::ViewNotes;
    if (key == Qt::Key_Escape && okAndCancel)
        return KeyAction::Cancel;
    // Example: with a lone OK, Escape and Enter both give Ok.
    if ((key == Qt::Key_Escape || enter) && okAlone)
        return KeyAction::Ok;
    // Enter reaches the rows below only outside the options panel and the delete confirmation.
    if (enter && (s.panelMode == PanelMode::Options || s.pendingAction == PendingAction::DeleteConfirm))
        return KeyAction::Ok;
    if (key == Qt::Key_F7 && s.control[bt_show].visible && s.control[bt_view].usable())
        return KeyAction::NextAnimation;
    // F6 and F8 have no condition, so they act whenever no earlier row took the key.
    if (key == Qt::Key_F6)
        return KeyAction::NewAnimation;
    if (key == Qt::Key_F5 && s.control[bt_show].usable())
        return showOrHideNotes(s);
    if (key == Qt::Key_F8)
        return KeyAction::Repaint;
    // F4 counts here only without Alt, because Alt+F4 already matched above. Alt+Enter gets here
    // only when OK is not alone and the Options and delete-confirmation row has not taken it.
    if (((key == Qt::Key_F4 && !alt) || (enter && alt)) && s.noteSelected && s.control[List1].usable())
        return KeyAction::Properties;
    if (altKey(Qt::Key_M) && s.control[bt_min].usable())
        return KeyAction::Minimize;
    if (altKey(Qt::Key_O) && s.control[bt_op].usable())
        return KeyAction::Options;
    if (altKey(Qt::Key_P) && s.control[panel2].visible && s.control[bt_print].usable())
        return KeyAction::Print;
    if (altKey(Qt::Key_E) && s.control[panel1].visible && s.control[bt_edit].usable())
        return KeyAction::Edit;
    if (altKey(Qt::Key_A) && s.control[panel1].visible && s.control[bt_add].usable())
        return KeyAction::Add;
    if (altKey(Qt::Key_B) && s.control[bt_about].usable())
        return KeyAction::About;
    if (altKey(Qt::Key_S) && s.control[bt_date].usable())
        return KeyAction::DateButton;
    if (altKey(Qt::Key_N) && s.control[bt_show].usable())
        return showOrHideNotes(s);
    // Alt+X and Alt+G both press the end button, and that button only needs to be visible, not
    // enabled.
    if ((altKey(Qt::Key_X) || altKey(Qt::Key_G)) && s.control[bt_end].visible)
        return KeyAction::EndButton;
    if (altKey(Qt::Key_I) && s.control[List1].usable())
        return KeyAction::FocusList;
    // Alt+K and Alt+C need the buttons enabled, unlike F9, F12 and Escape above, which check only
    // visibility.
    if (altKey(Qt::Key_K) && s.control[bt_ok].usable())
        return KeyAction::Ok;
    if (altKey(Qt::Key_C) && s.control[bt_cancel].usable())
        return KeyAction::Cancel;
    if (altKey(Qt::Key_L) && s.control[bt_lock].usable())
        return KeyAction::Lock;
    // Any remaining Alt combination with a usable list goes to the move keys.
    if (alt && s.control[List1].usable())
        return altMoveAction(key);
    return KeyAction::None;
}
