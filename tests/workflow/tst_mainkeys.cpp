/*
 * Checks that mainWindowKeyAction turns a key plus modifiers into the right KeyAction for each
 * named window state. stateNamed builds a MainKeyState from a plain name. It marks the fixed
 * buttons usable, copies the note area's controls from noteAreaLook for the pending action, then
 * applies the side panel or hide mode overrides on top. commonKeysInEachState checks Enter, Esc,
 * F9 and F12 in six states, and keyRows checks one key and modifier combination per row. Both data
 * functions name states by the strings stateNamed compares against. Any other name, such as
 * "browsing", gives the plain default.
 */
#include "core/workflow/mainkeys.h"
#include "core/workflow/noteareamode.h"

#include <QTest>

using namespace Qt::StringLiterals;
using enum MainControl;

namespace {

// ControlState fields are visible then enabled, matching the {look.visible, look.enabled} order
// below, so hidden differs from usable only in visibility.
constexpr ControlState usable{true, true};
constexpr ControlState hidden{false, true};

// The window as each state leaves it: the note area from its mode table, the rest as the panels and the
// hide mode set it.
MainKeyState stateNamed(const QString &name)
{
    // Every state starts from these defaults; the later steps only overwrite entries, so their
    // order decides which value wins.
    MainKeyState state;
    state.control[panel2] = usable;
    state.control[bt_help] = state.control[bt_min] = state.control[bt_op] = state.control[bt_about] =
        state.control[bt_date] = state.control[bt_end] = usable;
    state.control[bt_show] = usable;
    // The view button is hidden everywhere except in "notes hidden", which makes it usable further
    // down.
    state.control[bt_view] = hidden;
    // Only "nothing selected" clears the selection; the F4 row without a selection in keyRows
    // depends on this.
    state.noteSelected = name != u"nothing selected";

    // Only two names set a pending action; "options", "quick help" and "notes hidden" keep
    // PendingAction::None underneath.
    const PendingAction pending = name == u"adding or editing"     ? PendingAction::Editing
                                  : name == u"delete confirmation" ? PendingAction::DeleteConfirm
                                                                   : PendingAction::None;
    state.pendingAction = pending;
    // The mode table overwrites the defaults for each control it lists, and runs before the cover
    // step, so covering beats the table for the four controls it hides.
    for (const NoteAreaControlLook &look : noteAreaLook(pending).controls)
        state.control[look.control] = {look.visible, look.enabled};

    // A side panel or the hide mode covers the note area.
    const bool covered = name == u"options" || name == u"quick help" || name == u"notes hidden";
    // Covered controls become hidden but stay enabled, as hidden's second field is true.
    if (covered)
        state.control[panel1] = state.control[List1] = state.control[bt_lock] = state.control[bt_print] =
            hidden;
    if (name == u"options") {
        state.panelMode = PanelMode::Options;
        // The options panel offers both Ok and Cancel, while quick help below offers only Ok; the
        // Esc and F12 results in commonKeysInEachState differ accordingly.
        state.control[bt_ok] = state.control[bt_cancel] = usable;
    } else if (name == u"quick help") {
        state.panelMode = PanelMode::QuickHelp;
        state.control[bt_ok] = usable;
    } else if (name == u"notes hidden") {
        state.notesHidden = true;
        // Hide mode makes the view button usable, which is the only state where Esc gives
        // ViewNotes.
        state.control[bt_view] = usable;
    }
    return state;
}

} // namespace

// Data-driven Qt test; each slot pair uses the _data function's rows, and every row names its
// state by a string passed to stateNamed.
class TestMainKeys final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commonKeysInEachState_data();
    void commonKeysInEachState();
    void keyRows_data();
    void keyRows();
};

void TestMainKeys::commonKeysInEachState_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QList<KeyAction>>("actions"); // Enter, Esc, F9, F12

    const KeyAction none = KeyAction::None;
    const KeyAction ok = KeyAction::Ok;
    const KeyAction cancel = KeyAction::Cancel;
    // While browsing, none of the four common keys acts; Enter falls through to the list.
    QTest::newRow("browsing") << u"browsing"_s << QList<KeyAction>{none, none, none, none};
    // In the editor Enter gives None, so it types a line break, while Esc and F12 cancel and F9
    // confirms.
    QTest::newRow("adding or editing")
        << u"adding or editing"_s << QList<KeyAction>{none, cancel, ok, cancel};
    QTest::newRow("delete confirmation")
        << u"delete confirmation"_s << QList<KeyAction>{ok, cancel, ok, cancel};
    QTest::newRow("options") << u"options"_s << QList<KeyAction>{ok, cancel, ok, cancel};
    // Quick help has only Ok, so every one of the four keys closes it with Ok, Esc included.
    QTest::newRow("quick help") << u"quick help"_s << QList<KeyAction>{ok, ok, ok, ok};
    // Hidden notes react only to Esc, which shows them again.
    QTest::newRow("notes hidden") << u"notes hidden"_s
                                  << QList<KeyAction>{none, KeyAction::ViewNotes, none, none};
}

void TestMainKeys::commonKeysInEachState()
{
    QFETCH(QString, state);
    QFETCH(QList<KeyAction>, actions);

    // Built once per row and reused for all five key checks.
    const MainKeyState window = stateNamed(state);
    // The key order must match the actions column: Enter, Esc, F9, F12.
    const QList<Qt::Key> keys{Qt::Key_Return, Qt::Key_Escape, Qt::Key_F9, Qt::Key_F12};
    for (int k = 0; k < keys.size(); ++k)
        QCOMPARE(mainWindowKeyAction(keys[k], Qt::NoModifier, window), actions[k]);
    // The keypad's Enter is Enter.
    QCOMPARE(mainWindowKeyAction(Qt::Key_Enter, Qt::NoModifier, window), actions[0]);
}

void TestMainKeys::keyRows_data()
{
    QTest::addColumn<QString>("state");
    // The key column is an int, so Qt::Key values pass through unchanged and reach
    // mainWindowKeyAction as int.
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<KeyAction>("action");

    const Qt::KeyboardModifiers plain = Qt::NoModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    // Helper adding one row in the column order state, key, modifiers, action.
    const auto row = [](const char *name, const QString &state, int key, Qt::KeyboardModifiers modifiers,
                        KeyAction action) { QTest::newRow(name) << state << key << modifiers << action; };
    const QString browsing = u"browsing"_s;
    const QString editing = u"adding or editing"_s;
    const QString deleting = u"delete confirmation"_s;

    // Alt+F4 closes the program even in the editor, where most shortcuts give None.
    row("Alt+F4 ends even while editing", editing, Qt::Key_F4, alt, KeyAction::CloseProgram);
    row("Delete", browsing, Qt::Key_Delete, plain, KeyAction::Delete);
    // Delete deletes with Shift or Ctrl too, but only while browsing, as the rows below show.
    row("Shift+Delete", browsing, Qt::Key_Delete, Qt::ShiftModifier, KeyAction::Delete);
    row("Ctrl+Delete", browsing, Qt::Key_Delete, Qt::ControlModifier, KeyAction::Delete);
    row("Alt+D", browsing, Qt::Key_D, alt, KeyAction::Delete);
    row("plain D types", browsing, Qt::Key_D, plain, KeyAction::None);
    row("Delete while editing types", editing, Qt::Key_Delete, plain, KeyAction::None);
    row("Delete during confirmation", deleting, Qt::Key_Delete, plain, KeyAction::None);
    row("F2 menu", browsing, Qt::Key_F2, plain, KeyAction::ListMenu);
    row("F2 while editing", editing, Qt::Key_F2, plain, KeyAction::None);
    row("F3 search", browsing, Qt::Key_F3, plain, KeyAction::SubjectSearch);
    // In delete confirmation the list is disabled by the mode table, so F3 finds nothing to
    // search.
    row("F3 with the list disabled", deleting, Qt::Key_F3, plain, KeyAction::None);
    row("Ctrl+F finds in every note", browsing, Qt::Key_F, Qt::ControlModifier, KeyAction::FindInNotes);
    row("plain F types", browsing, Qt::Key_F, plain, KeyAction::None);
    // Adding Alt to Ctrl+F gives None, so the find shortcut needs Ctrl without Alt.
    row("Ctrl+Alt+F is no find", browsing, Qt::Key_F, Qt::ControlModifier | alt, KeyAction::None);
    row("Ctrl+F while editing types", editing, Qt::Key_F, Qt::ControlModifier, KeyAction::None);
    row("Ctrl+F during confirmation", deleting, Qt::Key_F, Qt::ControlModifier, KeyAction::None);
    row("Ctrl+F in the options", u"options"_s, Qt::Key_F, Qt::ControlModifier, KeyAction::None);
    row("Ctrl+F while hidden", u"notes hidden"_s, Qt::Key_F, Qt::ControlModifier, KeyAction::None);
    // Ctrl does not stop F9 from confirming in the editor.
    row("Ctrl+F9 is F9", editing, Qt::Key_F9, Qt::ControlModifier, KeyAction::Ok);
    row("F7 while shown", browsing, Qt::Key_F7, plain, KeyAction::None);
    // F7 only acts while the notes are hidden.
    row("F7 while hidden", u"notes hidden"_s, Qt::Key_F7, plain, KeyAction::NextAnimation);
    row("F6 always asks", browsing, Qt::Key_F6, plain, KeyAction::NewAnimation);
    row("F5 hides", browsing, Qt::Key_F5, plain, KeyAction::HideNotes);
    row("F5 shows", u"notes hidden"_s, Qt::Key_F5, plain, KeyAction::ViewNotes);
    // Alt+N does what F5 does while the notes are hidden.
    row("Alt+N as F5", u"notes hidden"_s, Qt::Key_N, alt, KeyAction::ViewNotes);
    row("F8", editing, Qt::Key_F8, plain, KeyAction::Repaint);
    row("F4 properties", browsing, Qt::Key_F4, plain, KeyAction::Properties);
    row("Alt+Enter properties", browsing, Qt::Key_Return, alt, KeyAction::Properties);
    row("F4 without a selection", u"nothing selected"_s, Qt::Key_F4, plain, KeyAction::None);
    // With a pending deletion or the options panel open, Alt+Enter confirms instead of opening
    // properties.
    row("Alt+Enter confirms a deletion", deleting, Qt::Key_Return, alt, KeyAction::Ok);
    row("Alt+Enter in the options", u"options"_s, Qt::Key_Return, alt, KeyAction::Ok);
    row("Alt+M", browsing, Qt::Key_M, alt, KeyAction::Minimize);
    row("Alt+O", browsing, Qt::Key_O, alt, KeyAction::Options);
    row("Alt+P", browsing, Qt::Key_P, alt, KeyAction::Print);
    row("Alt+P while editing", editing, Qt::Key_P, alt, KeyAction::None);
    // Shift or Ctrl held along with Alt still gives the letter's action, as these two rows show
    // for E and A.
    row("Alt+E", browsing, Qt::Key_E, Qt::AltModifier | Qt::ShiftModifier, KeyAction::Edit);
    row("Alt+E while editing", editing, Qt::Key_E, alt, KeyAction::None);
    row("Alt+A", browsing, Qt::Key_A, Qt::AltModifier | Qt::ControlModifier, KeyAction::Add);
    row("Alt+B", browsing, Qt::Key_B, alt, KeyAction::About);
    row("Alt+S", browsing, Qt::Key_S, alt, KeyAction::DateButton);
    row("Alt+H", browsing, Qt::Key_H, alt, KeyAction::QuickHelp);
    row("Alt+X", browsing, Qt::Key_X, alt, KeyAction::EndButton);
    // Alt+X and Alt+G both press the end button.
    row("Alt+G", browsing, Qt::Key_G, alt, KeyAction::EndButton);
    row("Alt+I", browsing, Qt::Key_I, alt, KeyAction::FocusList);
    row("Alt+K browsing", browsing, Qt::Key_K, alt, KeyAction::None);
    // Alt+K only acts in the editor, where it confirms; while browsing it gives None.
    row("Alt+K editing", editing, Qt::Key_K, alt, KeyAction::Ok);
    row("Alt+C editing", editing, Qt::Key_C, alt, KeyAction::Cancel);
    row("Alt+L", browsing, Qt::Key_L, alt, KeyAction::Lock);
    row("Alt+Up", browsing, Qt::Key_Up, alt, KeyAction::MoveUp);
    row("Alt+Down", browsing, Qt::Key_Down, alt, KeyAction::MoveDown);
    row("Alt+Home", browsing, Qt::Key_Home, alt, KeyAction::MoveToFirst);
    row("Alt+End", browsing, Qt::Key_End, alt, KeyAction::MoveToLast);
    // A plain arrow key leaves the list to move its selection; only Alt+arrow reorders notes.
    row("plain Up moves the selection only", browsing, Qt::Key_Up, plain, KeyAction::None);
    row("Alt+Up while editing", editing, Qt::Key_Up, alt, KeyAction::None);
    row("Alt+Up during confirmation", deleting, Qt::Key_Up, alt, KeyAction::None);
}

void TestMainKeys::keyRows()
{
    QFETCH(QString, state);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(KeyAction, action);
    // The state is rebuilt from its name for every row, so rows share nothing.
    QCOMPARE(mainWindowKeyAction(key, modifiers, stateNamed(state)), action);
}

// Runs with a non-GUI application object; these tests build no widgets.
QTEST_GUILESS_MAIN(TestMainKeys)
#include "tst_mainkeys.moc"
