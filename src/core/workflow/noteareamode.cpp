/*
 * Turns the pending action into the note area's layout and lists how each control appears in it,
 * from one fixed table with a column per layout. noteAreaLook maps the action to a column, then
 * copies each row's visibility and enablement into the look in table order. It adds the two fixed
 * picture offsets and a fourth flag, set for the text boxes outside the editor.
 */
#include "core/workflow/noteareamode.h"

#include <array>

using enum MainControl;

namespace {

struct Shown
{
    bool visible;
    bool enabled;
};

constexpr Shown usable{true, true};
constexpr Shown disabled{true, false};
// A hidden control keeps enabled set to true, so a layout that hides a control changes only its
// visibility.
constexpr Shown hidden{false, true};

// One row per control, one column per layout: browsing, adding or editing, delete confirmation. The
// rows are in the order the transitions change the controls.
struct ModeRow
{
    MainControl control;
    // A layout's column is its enum value, so these three columns must stay in the order of
    // NoteAreaLayout's values.
    std::array<Shown, 3> looks;
};

// Example: in delete confirmation, List1 stays visible but disabled, msg_del appears, and OK and
// Cancel become usable.
constexpr ModeRow modeTable[] = {
    {Text1, {usable, usable, disabled}},    {List1, {usable, hidden, disabled}},
    {Text2, {hidden, usable, hidden}},      {panel1, {usable, hidden, usable}},
    {bt_add, {usable, usable, disabled}},   {bt_edit, {usable, usable, disabled}},
    {bt_del, {usable, usable, disabled}},   {corner1, {usable, hidden, usable}},
    {h_bar1, {usable, hidden, usable}},     {corner2, {usable, usable, usable}},
    {h_bar2, {usable, usable, usable}},     {bt_lock, {usable, hidden, disabled}},
    {bt_print, {usable, hidden, disabled}}, {bt_content, {usable, usable, usable}},
    {bt_sub, {hidden, disabled, hidden}},   {bt_ok, {hidden, usable, usable}},
    {bt_cancel, {hidden, usable, usable}},  {msg_del, {hidden, hidden, usable}},
};

NoteAreaLayout layoutOf(PendingAction action)
{
    switch (action) {
    case PendingAction::Adding:
    case PendingAction::Editing:
        return NoteAreaLayout::Editor;
    case PendingAction::DeleteConfirm:
        return NoteAreaLayout::DeleteConfirm;
    case PendingAction::None:
        break;
    }
    // None, and any value outside the enum, leaves the area browsing.
    return NoteAreaLayout::Browsing;
}

bool isTextBox(MainControl control)
{
    return control == Text1 || control == Text2;
}

// Only the editor moves the content button down; in the other layouts its offset is 0. The subject
// picture keeps the same offset in all three layouts.
constexpr int EditorContentButtonTopTwips = 750;
constexpr int SubjectPictureTopTwips = 60;

} // namespace

NoteAreaLook noteAreaLook(PendingAction action)
{
    NoteAreaLook look;
    look.layout = layoutOf(action);
    look.contentButtonTopTwips = look.layout == NoteAreaLayout::Editor ? EditorContentButtonTopTwips : 0;
    look.subjectPictureTopTwips = SubjectPictureTopTwips;
    const auto column = static_cast<std::size_t>(look.layout);
    for (const ModeRow &row : modeTable) {
        const Shown shown = row.looks[column];
        // The fourth field is true for Text1 and Text2 while browsing and in delete confirmation,
        // and false for every control in the editor.
        look.controls.append({row.control, shown.visible, shown.enabled,
                              isTextBox(row.control) && look.layout != NoteAreaLayout::Editor});
    }
    return look;
}
