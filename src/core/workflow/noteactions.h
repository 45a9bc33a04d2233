#pragma once

#include "core/seams/messageboxes.h"
#include "core/workflow/noteareastate.h"

#include <QString>

#include <optional>

class NoteCollection;

// What Add, Edit, Delete and the Lock button do once their sound has played. `selectedRow` is the note
// list's selection, -1 for none.
enum class NoteActionOutcome
{
    ShowLimitMessage,  // `msg_max`
    ShowSelectMessage, // `msg_select`
    OpenEditor,
    OpenDeleteConfirm,
    OpenProtectionDialog,
    Refuse, // show `refusal`; the note area does not change
};

struct NoteActionDecision
{
    NoteActionOutcome outcome = NoteActionOutcome::ShowSelectMessage;
    MessageBoxRequest refusal;
};

NoteActionDecision decideAdd(const NoteCollection &notes);
NoteActionDecision decideEdit(const NoteCollection &notes, int selectedRow, bool noteUnlocked);
// The refusal's form follows the tens digit of sort_mode; see sortModeAfterDeleteRefusal.
NoteActionDecision decideDelete(const NoteCollection &notes, int selectedRow, bool noteUnlocked,
                                int sortMode);
NoteActionDecision decideLock(const NoteCollection &notes, int selectedRow);

// Answering No to the long delete refusal chooses the short one from then on.
int sortModeAfterDeleteRefusal(int sortMode, MessageAnswer answer);

enum class OkAction
{
    None,
    SaveNewNote,
    SaveEditedNote,
    DeleteNote,
    ApplyOptions,
    CloseHelpPanel,
    CloseAboutPanel,
};

enum class CancelAction
{
    None,
    DiscardNewNote,      // close the editor; `Text1` shows the selected note again, read afresh
    DiscardChanges,      // close the editor; `Text1` gets `ContentBackup` back
    AskDisregardNewNote, // a box changed: ask first, and on Yes do as DiscardNewNote
    AskDisregardChanges, // a box changed: ask first, and on Yes do as DiscardChanges
    CloseDeleteConfirm,
    CloseOptionsPanel,
};

// Empty while busy: the click is ignored, without its sound. Otherwise the button's sound plays and the
// action runs.
std::optional<OkAction> decideOk(const NoteAreaState &state);
std::optional<CancelAction> decideCancel(const NoteAreaState &state);

// The row selected after the note at deletedRow was deleted: the same position, or the new last row;
// -1 when no note is left.
int rowAfterDelete(int deletedRow, int remainingCount);

enum class EditorFocus
{
    Content,         // a real subject: the focus goes to the content box
    ContentAtEnd,    // a subject ending in "log": the caret goes to the end of the content, for a new entry
    SubjectSelected, // no real subject: the subject box gets the focus with its text selected
};

EditorFocus editorFocus(const QString &subjectBoxText);
