/*
 * Decides what Add, Edit, Delete, Lock, OK and Cancel lead to, from the selection, protection,
 * sort_mode and note-area state. It returns an outcome for the window to carry out and does not
 * act itself. The four note buttons share one selection check, which turns a row of -1 or a row
 * past the end into the select message. The delete refusal's long or short form follows the tens
 * digit of sort_mode, which sortModeAfterDeleteRefusal sets once the user answers No.
 */
#include "core/workflow/noteactions.h"

#include "core/store/notecollection.h"
#include "core/store/sortmode.h"
#include "core/workflow/notemessages.h"

namespace {

// note() counts from 1, so list row r is note r + 1. Row -1 and rows past the end give nullptr.
const NoteRecord *selectedNote(const NoteCollection &notes, int selectedRow)
{
    if (selectedRow < 0 || selectedRow >= notes.count())
        return nullptr;
    return &notes.note(selectedRow + 1);
}

NoteActionDecision decided(NoteActionOutcome outcome)
{
    return {outcome, {}};
}

// A refusal carries its message box. Every other outcome leaves the request at its default.
NoteActionDecision refused(const MessageBoxRequest &request)
{
    return {NoteActionOutcome::Refuse, request};
}

} // namespace

NoteActionDecision decideAdd(const NoteCollection &notes)
{
    // Add does not look at the selection: only a full collection stops it.
    return decided(notes.isFull() ? NoteActionOutcome::ShowLimitMessage : NoteActionOutcome::OpenEditor);
}

NoteActionDecision decideEdit(const NoteCollection &notes, int selectedRow, bool noteUnlocked)
{
    const NoteRecord *note = selectedNote(notes, selectedRow);
    if (note == nullptr)
        return decided(NoteActionOutcome::ShowSelectMessage);
    // A protected note can be edited only once unlocked. An unprotected note goes straight to the
    // editor.
    if (note->isProtected && !noteUnlocked)
        return refused(NoteMessages::editRefusal());
    return decided(NoteActionOutcome::OpenEditor);
}

NoteActionDecision decideDelete(const NoteCollection &notes, int selectedRow, bool noteUnlocked, int sortMode)
{
    const NoteRecord *note = selectedNote(notes, selectedRow);
    if (note == nullptr)
        return decided(NoteActionOutcome::ShowSelectMessage);
    if (note->isProtected && !noteUnlocked) {
        // Example: sort_mode 3 has tens digit 0, so the long refusal shows. After a No it becomes
        // 13, and the short one shows from then on, with order 3 still kept.
        return refused(SortMode::showsLongDeleteRefusal(sortMode) ? NoteMessages::longDeleteRefusal()
                                                                  : NoteMessages::shortDeleteRefusal());
    }
    return decided(NoteActionOutcome::OpenDeleteConfirm);
}

NoteActionDecision decideLock(const NoteCollection &notes, int selectedRow)
{
    // Lock needs only a selection, whatever the note's protection.
    return decided(selectedNote(notes, selectedRow) == nullptr ? NoteActionOutcome::ShowSelectMessage
                                                               : NoteActionOutcome::OpenProtectionDialog);
}

int sortModeAfterDeleteRefusal(int sortMode, MessageAnswer answer)
{
    // Any other answer keeps sort_mode, so the long form shows again next time. A sort_mode
    // already declined is not raised a second time.
    return answer == MessageAnswer::No ? SortMode::withLongDeleteRefusalDeclined(sortMode) : sortMode;
}

std::optional<OkAction> decideOk(const NoteAreaState &state)
{
    // Busy comes before everything else, so nullopt means neither an action nor a sound.
    if (state.busy())
        return std::nullopt;
    // A panel other than Notes decides first, whatever action is pending under it.
    switch (state.panelMode()) {
    case PanelMode::Options:
        return OkAction::ApplyOptions;
    case PanelMode::QuickHelp:
        return OkAction::CloseHelpPanel;
    case PanelMode::About:
        return OkAction::CloseAboutPanel;
    case PanelMode::Notes:
        break;
    }
    switch (state.pendingAction()) {
    case PendingAction::Adding:
        return OkAction::SaveNewNote;
    case PendingAction::Editing:
        return OkAction::SaveEditedNote;
    case PendingAction::DeleteConfirm:
        return OkAction::DeleteNote;
    case PendingAction::None:
        break;
    }
    return OkAction::None;
}

std::optional<CancelAction> decideCancel(const NoteAreaState &state)
{
    if (state.busy())
        return std::nullopt;
    // Options is the only panel Cancel closes; the help and about panels give None.
    if (state.panelMode() == PanelMode::Options)
        return CancelAction::CloseOptionsPanel;
    if (state.panelMode() != PanelMode::Notes)
        return CancelAction::None;
    switch (state.pendingAction()) {
    case PendingAction::Adding:
        // An untouched new note is dropped at once, while a changed box asks first.
        return state.editDirty() ? CancelAction::AskDisregardNewNote : CancelAction::DiscardNewNote;
    case PendingAction::Editing:
        return state.editDirty() ? CancelAction::AskDisregardChanges : CancelAction::DiscardChanges;
    case PendingAction::DeleteConfirm:
        return CancelAction::CloseDeleteConfirm;
    case PendingAction::None:
        break;
    }
    return CancelAction::None;
}

int rowAfterDelete(int deletedRow, int remainingCount)
{
    // Example: deleting row 4 of 5 leaves 4 notes, so the row is min(4, 3) = 3, the new last row.
    // Deleting row 1 of 5 keeps row 1.
    if (remainingCount <= 0)
        return -1;
    return qMin(deletedRow, remainingCount - 1);
}

EditorFocus editorFocus(const QString &subjectBoxText)
{
    // A subject box showing the no-subject text counts the same as an empty one.
    if (subjectBoxText.isEmpty() || subjectBoxText == noSubjectText())
        return EditorFocus::SubjectSelected;
    // The test ignores case, so "Work Log" and "CHANGELOG" both put the caret at the end.
    if (subjectBoxText.endsWith(u"log", Qt::CaseInsensitive))
        return EditorFocus::ContentAtEnd;
    return EditorFocus::Content;
}
