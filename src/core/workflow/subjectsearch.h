#pragma once

#include "core/seams/messageboxes.h"

#include <QString>

#include <optional>

class NoteCollection;

// The outcome of OK in the search form.
struct SearchOutcome
{
    int foundRow = -1;                        // the matching note's list row: select it and close the dialog
    std::optional<MessageBoxRequest> message; // no match or no text: show it and stay open, text selected
    std::optional<QString> lastSearchText;    // the text to offer at the next search
};

// The 1-based note a search starts at: note 1 from the first note or without a selection, else the
// selected note itself.
int searchStartNote(bool fromFirstNote, int selectedRow);

// The first note from startNote to the last (no wrapping) whose subject contains text, 0 for none.
// Without matchCase both sides are compared in lower case.
int findSubject(const NoteCollection &notes, const QString &text, int startNote, bool matchCase);

SearchOutcome searchSubjects(const NoteCollection &notes, const QString &text, bool fromFirstNote,
                             bool matchCase, int selectedRow);
