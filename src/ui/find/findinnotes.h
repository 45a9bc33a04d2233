#pragma once

#include "core/find/notesearchindex.h"
#include "ui/find/matchmarks.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <optional>

class EventSounds;
class FindForm;
class Form1;
class NoteStore;
class NoteWorkflow;
class QListWidget;
class Skin;
class NoteAreaState;

// The find in every note (Ctrl+F). The find box opens beside the note list; as the user types, the
// list shows only the notes whose subject or text holds every word, the first of them is selected and
// shown with every place of the words marked, and F3 and Shift+F3 step from place to place and from
// note to note. OK (Enter) closes the box with the found note selected in the full list; Cancel (Esc)
// closes it with the list and the selection as they were. A protected note is searched by its subject,
// and by its text only while it is the selected note and unlocked; it then stays selected as long as
// it holds the words. Finding reads the note files and writes nothing.
class FindInNotes final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FindInNotes)

public:
    struct Parts
    {
        Form1 &form;
        const Skin &skin;
        const NoteAreaState &noteArea;
        NoteStore &store;
        NoteWorkflow &workflow;
        EventSounds &sounds;
    };

    explicit FindInNotes(Parts parts);
    ~FindInNotes() override;

    // Opens the find box while the notes are browsed; returns once it has closed.
    void open();
    bool isOpen() const { return m_dialog != nullptr; }

private:
    static QString hint();
    QListWidget &list() const;
    void placeBesideList(FindForm &dialog) const;
    void findWords(const QString &typed);
    // The selected note when it is protected and unlocked, else 0.
    int unlockedSelectedNote() const;
    QList<int> notesHoldingWords(int unlockedNote) const;
    void showOnlyRows(const QList<int> &rows);
    void showAllRows();
    void setRowsShown(const QList<bool> &shown);
    void showFoundRow(int row, bool lastPlace);
    void markShownNote(bool lastPlace);
    void markWhenShownWhole();
    void step(int direction);
    void finish(bool keepFound);
    void restoreEarlierSelection();

    Parts m_parts;
    MatchMarks m_marks;
    FindForm *m_dialog = nullptr;
    std::optional<NoteSearchIndex> m_index;
    QStringList m_words;
    QList<int> m_foundRows;
    int m_earlierRow = -1;
    int m_earlierScroll = 0;
    // A long note comes into the content box a part at a time; its places are marked again once
    // it is all there.
    QTimer m_shownWholeCheck;
};
