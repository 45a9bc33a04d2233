/*
 * Marks the places of the search words in a plain text box and keeps at most one of them current.
 * mark() walks the document block by block and stores a QTextCursor selecting each range that
 * wordRanges reports. clear() and setCurrent() only change the list or the index. All three end in
 * apply(), which rebuilds the box's extra selections from m_places and m_current. On each rebuild,
 * extra selections without the find property are kept, and old find marks are dropped, so marks
 * never pile up.
 */
#include "ui/find/matchmarks.h"

#include "core/find/searchfolding.h"

#include <QPlainTextEdit>
#include <QTextBlock>

namespace {

// The property that tells the find's marks from other extra selections of the box.
constexpr int FindMarkProperty = QTextFormat::UserProperty + 0x46;

// The current mark gets a bright background with black text; the others only get a dark
// background, so their text keeps the box's colour. Both carry FindMarkProperty, which apply()
// uses to recognise and drop them on the next rebuild.
QTextCharFormat markFormat(bool current)
{
    QTextCharFormat format;
    format.setProperty(FindMarkProperty, true);
    if (current) {
        format.setBackground(QColor(255, 160, 0));
        format.setForeground(Qt::black);
    } else {
        format.setBackground(QColor(110, 80, 0));
    }
    return format;
}

} // namespace

MatchMarks::MatchMarks(QPlainTextEdit &box) : m_box(box) {}

void MatchMarks::mark(const QStringList &words)
{
    m_places.clear();
    // A new marking starts with no place current, even if the old index would still be in range.
    m_current = -1;
    QTextDocument *document = m_box.document();
    // The walk stops at the last block or once MostMarks places exist. Each block is asked for at
    // most the room left, so with 4990 marks already made, a block is asked for at most 10 more.
    for (QTextBlock block = document->begin(); block.isValid() && count() < MostMarks; block = block.next()) {
        for (const TextRange &range : wordRanges(block.text(), words, MostMarks - count())) {
            // Ranges are offsets within the block's text; adding block.position() turns them into
            // document positions. The second setPosition keeps the anchor at the start, so the
            // cursor selects the whole word.
            QTextCursor place(document);
            place.setPosition(block.position() + int(range.start));
            place.setPosition(block.position() + int(range.start + range.length), QTextCursor::KeepAnchor);
            m_places.append(place);
        }
    }
    apply();
}

void MatchMarks::clear()
{
    m_places.clear();
    m_current = -1;
    apply();
}

void MatchMarks::setCurrent(int k)
{
    // Any index outside 0..count()-1, -1 included, leaves no place current. For example, k ==
    // count() gives -1, and no caret move follows.
    m_current = k >= 0 && k < count() ? k : -1;
    apply();
    if (m_current < 0)
        return;
    // The caret goes to the place's end, then its start, so that all of it comes into view.
    QTextCursor caret = m_places[m_current];
    // The copies are collapsed cursors, so after these steps the box's caret sits at the place's
    // start with nothing selected.
    caret.setPosition(caret.selectionEnd());
    m_box.setTextCursor(caret);
    m_box.ensureCursorVisible();
    caret.setPosition(m_places[m_current].selectionStart());
    m_box.setTextCursor(caret);
    m_box.ensureCursorVisible();
}

void MatchMarks::apply()
{
    QList<QTextEdit::ExtraSelection> selections;
    // Selections tagged with FindMarkProperty come from an earlier apply() and are dropped here;
    // everything else the box holds passes through unchanged.
    for (const QTextEdit::ExtraSelection &selection : m_box.extraSelections()) {
        if (!selection.format.hasProperty(FindMarkProperty))
            selections.append(selection);
    }
    const QTextCharFormat other = markFormat(false);
    const QTextCharFormat current = markFormat(true);
    for (int k = 0; k < count(); ++k)
        selections.append({m_places[k], k == m_current ? current : other});
    m_box.setExtraSelections(selections);
}
