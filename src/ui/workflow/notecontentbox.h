#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class QPlainTextEdit;

// The content box and the note it shows. The box takes far longer than a frame to lay out one very
// long line, or a long note at once; so every line longer than LongestShownLine is shown broken into
// pieces, and a long note shows its start at once and the rest a part at a time on later turns of
// the event loop. The note's own text is kept here: the protection changes store it from here,
// and Edit puts it back in the box whole, never the pieces. A note too large to show is replaced by
// the store's notice, and then no text of the note is at hand at all.
class NoteContentBox final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NoteContentBox)

public:
    static constexpr qsizetype LongestShownLine = 1024;
    // An unbroken word is shown in pieces this long at most: the box's search for a place to wrap
    // a word grows with the square of its length.
    static constexpr qsizetype LongestShownWord = 256;
    // A note with a longer line is not edited: the editor lays out the whole line again at every
    // key, and a line of 64 KiB takes it 34 ms when it is words, 0.4 s when it is one word.
    static constexpr qsizetype LongestEditedLine = 16 * 1024;
    // The characters the box takes in one turn of the event loop: a part of one unbroken word, the
    // slowest text to lay out, takes the box about 4 ms, so input and painting never wait a frame.
    static constexpr qsizetype ShownAtOnce = 16 * 1024;

    explicit NoteContentBox(QPlainTextEdit &box);

    // Shows text, a note's content or one of the store's notices in its place; noteName names the
    // note file the text was read from, when it was.
    void showNote(const QString &text, const QString &noteName = QString());
    // The box shows, untouched, the text read from the note file noteName.
    bool showsNote(const QString &noteName) const { return !m_noteName.isEmpty() && m_noteName == noteName; }
    // Puts the note's own text in the box, whole and unbroken, for editing it.
    void showWholeForEditing();
    // The box shows all it is going to show of the note.
    bool shownWhole() const { return m_shown.isEmpty(); }

    // The text of the note the box shows: the box's own text once something else has changed the
    // box; nothing when the box shows the notice of a note too large to show.
    std::optional<QString> content() const;

private:
    void showMore();
    qsizetype partEnd(qsizetype start) const;
    void stopShowing();

    QPlainTextEdit &m_box;
    // The note's own text; empty once something else has changed the box.
    std::optional<QString> m_noteText;
    // The note file m_noteText was read from; empty when it was not read or the box has changed.
    QString m_noteName;
    bool m_boxHoldsNoteText = false;
    bool m_showsTooLargeNotice = false;
    bool m_settingBox = false;
    // What the box is still to take, from m_shownUpTo on; empty once it has taken everything.
    QString m_shown;
    qsizetype m_shownUpTo = 0;
    QTimer m_showMore;
};

bool hasLineLongerThan(const QString &text, qsizetype length);

// text with every line longer than LongestShownLine broken into pieces, each ending after its last
// space where that space is in its second half, else of LongestShownWord characters; text itself
// when no line is that long.
QString textInShortLines(const QString &text);
