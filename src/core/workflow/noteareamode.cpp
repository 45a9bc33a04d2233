#include "core/workflow/noteareamode.h"

#include <array>

namespace {

struct Shown
{
    bool visible;
    bool enabled;
};

constexpr Shown usable{true, true};
constexpr Shown disabled{true, false};
constexpr Shown hidden{false, true};

// One row per control, one column per layout: browsing, adding or editing, delete confirmation. The
// rows are in the order the transitions change the controls.
struct ModeRow
{
    const char16_t *objectName;
    std::array<Shown, 3> looks;
};

constexpr ModeRow modeTable[] = {
    {u"Text1", {usable, usable, disabled}},    {u"List1", {usable, hidden, disabled}},
    {u"Text2", {hidden, usable, hidden}},      {u"panel1", {usable, hidden, usable}},
    {u"bt_add", {usable, usable, disabled}},   {u"bt_edit", {usable, usable, disabled}},
    {u"bt_del", {usable, usable, disabled}},   {u"corner1", {usable, hidden, usable}},
    {u"h_bar1", {usable, hidden, usable}},     {u"corner2", {usable, usable, usable}},
    {u"h_bar2", {usable, usable, usable}},     {u"bt_lock", {usable, hidden, disabled}},
    {u"bt_print", {usable, hidden, disabled}}, {u"bt_content", {usable, usable, usable}},
    {u"bt_sub", {hidden, disabled, hidden}},   {u"bt_ok", {hidden, usable, usable}},
    {u"bt_cancel", {hidden, usable, usable}},  {u"msg_del", {hidden, hidden, usable}},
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
    return NoteAreaLayout::Browsing;
}

bool isTextBox(const QString &objectName)
{
    return objectName == u"Text1" || objectName == u"Text2";
}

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
        const QString name = QString::fromUtf16(row.objectName);
        const Shown shown = row.looks[column];
        look.controls.append(
            {name, shown.visible, shown.enabled, isTextBox(name) && look.layout != NoteAreaLayout::Editor});
    }
    return look;
}
