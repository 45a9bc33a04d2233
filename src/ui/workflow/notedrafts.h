#pragma once

#include "core/drafts/notedraft.h"

#include <QObject>
#include <QTimer>

#include <optional>

class Form1;
class MessageBoxes;
class NoteStore;
class ProgramEnding;

// Keeps what is typed in the note editor in a draft, a second after the last keystroke, until OK or
// Cancel closes the editor; at the next start after a crash with the editor open it offers the text
// back. A protected note's text is never kept: the draft would hold it in the clear.
class NoteDrafts final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NoteDrafts)

public:
    static constexpr int QuietMs = 1000;

    struct Parts
    {
        Form1 &form;
        const NoteStore &store;
        MessageBoxes &messageBoxes;
        // A program that ends while the question is open keeps the draft, whatever the box answered.
        const ProgramEnding &ending;
        DraftFile file;
    };

    explicit NoteDrafts(Parts parts);

    // The editor opened on note n, 0 for a new note.
    void editorOpened(int n);
    // OK saved the note, or Cancel or the end of the program let it go: the draft goes with it.
    void discard();
    // Writes what was typed since the last draft now: the program is ending without its editor closed.
    void keepNow();
    // Something was typed in the editor's subject or text.
    void textTyped();

    // Asks once whether to bring back the draft an earlier run left. The draft when the answer is yes;
    // no removes it.
    std::optional<NoteDraft> offerLeftDraft();

    const DraftFile &file() const { return m_parts.file; }

private:
    void writeDraft();

    Parts m_parts;
    QTimer m_quiet;
    bool m_editorOpen = false;
    bool m_sessionEnding = false;
    QString m_noteFile;
};
