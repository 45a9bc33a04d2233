/*
 * Runs the modal find box over the note list. open saves the list's selection and scroll, builds a
 * search index and holds the auto-lock, then runs the dialog, whose signals drive findWords, step
 * and finish. findWords hides every row whose note lacks the words and selects a found row, which
 * shows its note with the places marked. A 50 ms timer marks again once a long note has fully
 * arrived. After exec returns, however the box closed, open clears the marks, the filter and the
 * index and releases the auto-lock.
 */
#include "ui/find/findinnotes.h"

#include "core/find/searchfolding.h"
#include "core/store/notestore.h"
#include "core/workflow/noteareastate.h"
#include "ui/forms/findform.h"
#include "ui/forms/form1.h"
#include "ui/sound/eventsounds.h"
#include "ui/workflow/noteworkflow.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>

namespace {

constexpr int GapToList = 6;
constexpr int ShownWholeCheckMs = 50;

} // namespace

FindInNotes::FindInNotes(Parts parts) : m_parts(parts), m_marks(*parts.form.controls().Text1)
{
    m_shownWholeCheck.setInterval(ShownWholeCheckMs);
    connect(&m_shownWholeCheck, &QTimer::timeout, this, &FindInNotes::markWhenShownWhole);
}

FindInNotes::~FindInNotes() = default;

QListWidget &FindInNotes::list() const
{
    return *m_parts.form.controls().List1;
}

void FindInNotes::open()
{
    const NoteAreaState &area = m_parts.noteArea;
    // Does nothing while a box is already open, while work is busy or pending, or when another
    // panel is shown.
    if (m_dialog || area.busy() || area.pendingAction() != PendingAction::None ||
        area.panelMode() != PanelMode::Notes)
        return;
    Form1 &form = m_parts.form;
    m_earlierRow = list().currentRow();
    m_earlierScroll = list().verticalScrollBar()->value();
    m_words.clear();
    m_foundRows.clear();
    // The index is given a reader of each note's searchable text by number, and it lives only
    // while the box is open.
    m_index.emplace(m_parts.store.collection(),
                    [this](int n) { return m_parts.store.readSearchableText(n); });
    m_parts.workflow.holdAutoLock(true);

    FindForm dialog(m_parts.skin, form.frameOptions(), &form);
    m_dialog = &dialog;
    dialog.setWindowIcon(form.windowIcon());
    dialog.setFoundText(hint());
    connect(&dialog, &FindForm::wordsEdited, this, &FindInNotes::findWords);
    connect(&dialog, &FindForm::nextMatchRequested, this, [this] { step(1); });
    connect(&dialog, &FindForm::previousMatchRequested, this, [this] { step(-1); });
    connect(&dialog, &DialogFrame::okRequested, this, [this] { finish(true); });
    connect(&dialog, &DialogFrame::cancelRequested, this, [this] { finish(false); });
    placeBesideList(dialog);
    form.setEnabled(false);
    dialog.exec();

    // However the box closed, the list is whole again and the marks are gone.
    m_dialog = nullptr;
    m_shownWholeCheck.stop();
    m_marks.clear();
    showAllRows();
    m_index.reset();
    m_words.clear();
    m_foundRows.clear();
    m_parts.workflow.holdAutoLock(false);
}

// Left of the note list, level with its top, so that the list and the content box stay in view.
void FindInNotes::placeBesideList(FindForm &dialog) const
{
    const QPoint listTopLeft = list().mapToGlobal(QPoint(0, 0));
    QPoint place(listTopLeft.x() - GapToList - dialog.width(), listTopLeft.y());
    if (const QScreen *screen = m_parts.form.screen()) {
        const QRect area = screen->availableGeometry();
        // Clamped into the screen's available area; qMax keeps the upper bound at or above the
        // lower one when the box is larger than the area, so qBound stays valid. For example, a
        // list 100 px from the left edge and a 300-wide box give x = 100 - 6 - 300 = -206, which
        // is moved to the area's left edge.
        place.setX(qBound(area.left(), place.x(), qMax(area.left(), area.right() + 1 - dialog.width())));
        place.setY(qBound(area.top(), place.y(), qMax(area.top(), area.bottom() + 1 - dialog.height())));
    }
    dialog.move(place);
}

QString FindInNotes::hint()
{
    return tr("Type words to find; a note is found when its subject or text holds them all.");
}

void FindInNotes::findWords(const QString &typed)
{
    m_words = foldedFindWords(typed);
    // With no words left, the full list, the earlier selection and the hint come back.
    if (m_words.isEmpty()) {
        m_foundRows.clear();
        showAllRows();
        m_marks.clear();
        restoreEarlierSelection();
        m_dialog->setFoundText(hint());
        return;
    }
    const int unlocked = unlockedSelectedNote();
    m_foundRows.clear();
    for (const int n : notesHoldingWords(unlocked))
        m_foundRows.append(n - 1);
    showOnlyRows(m_foundRows);
    // With nothing found, no row is selected, the unlocked state is dropped and the content box is
    // emptied, so no earlier note stays on show.
    if (m_foundRows.isEmpty()) {
        m_dialog->setFoundText(tr("No note holds all these words."));
        m_marks.clear();
        list().setCurrentRow(-1);
        m_parts.store.setNoteUnlocked(false);
        m_parts.workflow.contentBox().showNote(QString());
        return;
    }
    m_dialog->setFoundText(
        m_foundRows.size() == 1
            ? tr("Found in one note. F3 and Shift+F3 step through the places.")
            : tr("Found in %1 notes. F3 and Shift+F3 step through the places.").arg(m_foundRows.size()));
    // An unlocked note that holds the words stays selected: selecting another would lock it again.
    const bool keepUnlocked = unlocked > 0 && m_foundRows.contains(unlocked - 1);
    showFoundRow(keepUnlocked ? unlocked - 1 : m_foundRows.first(), false);
}

int FindInNotes::unlockedSelectedNote() const
{
    const NoteStore &store = m_parts.store;
    const int selected = list().currentRow() + 1;
    // Rows map to notes as row + 1; no selection gives 0, which fails the range check.
    const bool unlocked = selected >= 1 && selected <= store.collection().count() &&
                          store.collection().note(selected).isProtected && store.NoteUnlocked();
    return unlocked ? selected : 0;
}

QList<int> FindInNotes::notesHoldingWords(int unlockedNote) const
{
    // The unlocked note's text, which the content box shows, is searched but never kept.
    if (unlockedNote > 0) {
        if (const std::optional<QString> text = m_parts.workflow.contentBox().content())
            return m_index->notesHolding(m_words, unlockedNote, foldedForSearch(*text));
    }
    return m_index->notesHolding(m_words);
}

void FindInNotes::showOnlyRows(const QList<int> &rows)
{
    QList<bool> shown(list().count(), false);
    for (const int row : rows) {
        if (row < shown.size())
            shown[row] = true;
    }
    setRowsShown(shown);
}

void FindInNotes::showAllRows()
{
    setRowsShown(QList<bool>(list().count(), true));
}

void FindInNotes::setRowsShown(const QList<bool> &shown)
{
    QListWidget &notes = list();
    notes.setUpdatesEnabled(false);
    for (int row = 0; row < notes.count(); ++row)
        notes.setRowHidden(row, !shown.value(row));
    // At once rather than at the next paint, so that scrolling to a row and the scroll bar go by the
    // rows shown now.
    notes.doItemsLayout();
    notes.setUpdatesEnabled(true);
}

void FindInNotes::showFoundRow(int row, bool lastPlace)
{
    // Selecting the row shows its note, as any selection does.
    if (list().currentRow() != row)
        list().setCurrentRow(row);
    list().scrollToItem(list().item(row));
    markShownNote(lastPlace);
}

void FindInNotes::markShownNote(bool lastPlace)
{
    m_marks.mark(m_words);
    // A backward step across notes starts at the note's last place, and any other starts at its
    // first.
    m_marks.setCurrent(lastPlace ? m_marks.count() - 1 : 0);
    if (m_parts.workflow.contentBox().shownWhole())
        m_shownWholeCheck.stop();
    else
        m_shownWholeCheck.start();
}

void FindInNotes::markWhenShownWhole()
{
    if (!m_parts.workflow.contentBox().shownWhole())
        return;
    m_shownWholeCheck.stop();
    const int current = m_marks.current();
    // Marking again after the rest of the note has arrived can add places, so the current place
    // index is kept.
    m_marks.mark(m_words);
    m_marks.setCurrent(current);
}

void FindInNotes::step(int direction)
{
    if (m_foundRows.isEmpty())
        return;
    const int place = m_marks.current() + direction;
    if (place >= 0 && place < m_marks.count()) {
        m_marks.setCurrent(place);
        return;
    }
    const int size = int(m_foundRows.size());
    const int at = int(m_foundRows.indexOf(list().currentRow()));
    // Steps past a note's last or first place move to the next or previous found note, wrapping:
    // with 3 found rows, index 2 plus 1 gives (2+1+3)%3 = 0, and index 0 minus 1 gives 2. A
    // selection outside the found rows starts at the first or last found row.
    const int next = at < 0 ? (direction > 0 ? 0 : size - 1) : (at + direction + size) % size;
    showFoundRow(m_foundRows[next], direction < 0);
}

void FindInNotes::finish(bool keepFound)
{
    if (!m_dialog)
        return;
    m_parts.sounds.playSoundEvent(keepFound ? SoundEvent::OkButton : SoundEvent::CancelButton);
    m_shownWholeCheck.stop();
    m_marks.clear();
    showAllRows();
    const int found = list().currentRow();
    // OK keeps the found note selected and scrolls it into the now full list. With no words or no
    // selection, and always on Cancel, the earlier selection comes back.
    if (keepFound && found >= 0 && !m_words.isEmpty())
        list().scrollToItem(list().item(found));
    else
        restoreEarlierSelection();
    if (keepFound)
        m_dialog->accept();
    else
        m_dialog->reject();
}

void FindInNotes::restoreEarlierSelection()
{
    // The row is set only when it differs, so the shown note is not selected again; with no
    // earlier row, the content box is also emptied.
    if (list().currentRow() != m_earlierRow) {
        list().setCurrentRow(m_earlierRow);
        if (m_earlierRow < 0)
            m_parts.workflow.contentBox().showNote(QString());
    }
    // The scroll position is restored last, after the selection change may have scrolled the list.
    list().verticalScrollBar()->setValue(m_earlierScroll);
}
