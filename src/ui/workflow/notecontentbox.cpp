/*
 * Breaks overlong lines of a note for display and feeds the content box one part at a time across
 * turns of the event loop. showNote stops any earlier feed, builds the shown text with
 * textInShortLines, puts the first part in the box and starts the zero-interval timer; each
 * showMore appends the next part and restarts the timer until m_shown is used up. Writes made here
 * set m_settingBox, so the textChanged handler ignores them and forgets the kept note text only
 * when something else changes the box. showWholeForEditing and content read that kept text, never
 * the pieces.
 */
#include "ui/workflow/notecontentbox.h"

#include "core/store/notestore.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

constexpr qsizetype LongestLine = NoteContentBox::LongestShownLine;

// Where the piece of a long line that begins at start ends; never inside a surrogate pair.
qsizetype pieceEnd(const QString &text, qsizetype start)
{
    // Searches the second half of the LongestLine window beginning at start; with start 0 it looks
    // at characters 512 to 1023, and a last space at 700 gives 701, so the space ends the piece.
    // The caller guarantees more than LongestLine characters remain, so the slice is in range.
    const qsizetype secondHalf = start + LongestLine / 2;
    const qsizetype space =
        QStringView(text).sliced(secondHalf, LongestLine / 2).lastIndexOf(QLatin1Char(' '));
    if (space >= 0)
        return secondHalf + space + 1;
    // No space there: a piece of LongestShownWord characters, one shorter when it would end on a
    // high surrogate, so that surrogate pair stays whole.
    const qsizetype end = start + NoteContentBox::LongestShownWord;
    return text.at(end - 1).isHighSurrogate() ? end - 1 : end;
}

} // namespace

// Lines are split at line feeds only, so a carriage return counts in its line's length; empty
// text, or a final line feed, adds no line to test.
bool hasLineLongerThan(const QString &text, qsizetype length)
{
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        if (end - start > length)
            return true;
        start = end + 1;
    }
    return false;
}

QString textInShortLines(const QString &text)
{
    // The common case returns the argument itself, and nothing is rebuilt.
    if (!hasLineLongerThan(text, LongestLine))
        return text;
    QString shown;
    shown.reserve(text.size() + text.size() / NoteContentBox::LongestShownWord + 1);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), start);
        if (lineEnd < 0)
            lineEnd = text.size();
        // A 2500-character line with no space gives six pieces of 256, leaving 964, which is not
        // more than LongestLine and goes in whole.
        while (lineEnd - start > LongestLine) {
            const qsizetype end = pieceEnd(text, start);
            shown.append(QStringView(text).sliced(start, end - start)).append(QLatin1Char('\n'));
            start = end;
        }
        shown.append(QStringView(text).sliced(start, lineEnd - start));
        // A line feed is added back only where the text had one, so text without a final line feed
        // gets none.
        if (lineEnd < text.size())
            shown.append(QLatin1Char('\n'));
        start = lineEnd + 1;
    }
    return shown;
}

NoteContentBox::NoteContentBox(QPlainTextEdit &box) : m_box(box)
{
    m_showMore.setSingleShot(true);
    // Interval 0 runs showMore on a later turn of the event loop, once waiting input and painting
    // have had their turn.
    m_showMore.setInterval(0);
    connect(&m_showMore, &QTimer::timeout, this, &NoteContentBox::showMore);
    connect(&m_box, &QPlainTextEdit::textChanged, this, [this] {
        if (m_settingBox)
            return;
        stopShowing();
        m_noteText.reset();
        m_noteName.clear();
        m_showsTooLargeNotice = false;
    });
}

void NoteContentBox::stopShowing()
{
    m_showMore.stop();
    m_shown.clear();
    m_shownUpTo = 0;
}

void NoteContentBox::showNote(const QString &text, const QString &noteName)
{
    stopShowing();
    m_shown = textInShortLines(text);
    const qsizetype end = partEnd(0);
    // textInShortLines only adds line feeds, so an equal size means nothing was broken; together
    // with a first part that is the whole text, the box holds the note's own text.
    m_boxHoldsNoteText = m_shown.size() == text.size() && end == m_shown.size();
    m_settingBox = true;
    m_box.setPlainText(m_shown.first(end));
    m_settingBox = false;
    m_noteText = text;
    m_noteName = noteName;
    // A note whose text equals the translated notice is taken for the notice.
    m_showsTooLargeNotice = text == QCoreApplication::translate("NoteStore", NoteStore::TooLargeText.data());
    if (end < m_shown.size()) {
        m_shownUpTo = end;
        m_showMore.start();
    } else {
        m_shown.clear();
    }
}

// The end of the part that begins at start: a line end, so that no line and no character is split.
qsizetype NoteContentBox::partEnd(qsizetype start) const
{
    // With 40000 characters and start 0, the part ends at the last line feed at or before 16384;
    // with no line feed after start in that range, everything that is left goes in at once.
    if (m_shown.size() - start <= ShownAtOnce)
        return m_shown.size();
    const qsizetype end = m_shown.lastIndexOf(QLatin1Char('\n'), start + ShownAtOnce);
    return end > start ? end : m_shown.size();
}

void NoteContentBox::showMore()
{
    const qsizetype end = partEnd(m_shownUpTo);
    // Appends at the end of the document, keeping the parts already in the box.
    QTextCursor cursor(m_box.document());
    cursor.movePosition(QTextCursor::End);
    m_settingBox = true;
    cursor.insertText(QStringView(m_shown).sliced(m_shownUpTo, end - m_shownUpTo).toString());
    m_settingBox = false;
    if (end < m_shown.size()) {
        m_shownUpTo = end;
        m_showMore.start();
    } else {
        stopShowing();
    }
}

void NoteContentBox::showWholeForEditing()
{
    stopShowing();
    if (!m_noteText || m_boxHoldsNoteText)
        return;
    // Copied first: the unguarded setPlainText raises textChanged, whose handler resets m_noteText
    // and the note name, so afterwards content() returns the box's own text.
    const QString text = *m_noteText;
    m_box.setPlainText(text);
}

std::optional<QString> NoteContentBox::content() const
{
    if (m_showsTooLargeNotice)
        return std::nullopt;
    return m_noteText ? *m_noteText : m_box.toPlainText();
}
