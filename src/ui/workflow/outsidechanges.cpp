/*
 * Keeps the window in step with note files that other programs change in the data directory. The
 * folder watch's changed signal and the single-shot retry timer both lead to apply, which puts
 * itself off while the note area is busy, a delete is being confirmed, or a modal or popup widget
 * is up. Otherwise it syncs the store with the directory, handing over the edited note's file name
 * while the editor is open, and lets showChanges refill the list, select again by file name and
 * post a notice. The notice label hides itself when m_noticeTimer runs out, and nothing is watched
 * until startWatching is called.
 */
#include "ui/workflow/outsidechanges.h"

#include "core/files/filereading.h"
#include "core/settings/settings.h"
#include "core/store/notestore.h"
#include "core/store/sortmode.h"
#include "core/workflow/noteactions.h"
#include "core/workflow/noteareastate.h"
#include "ui/forms/form1.h"
#include "ui/workflow/listordering.h"
#include "ui/workflow/notecontentbox.h"
#include "ui/workflow/notelistrows.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

// The retry delay serves two cases: apply was blocked by mustWait, and the edited note's file is
// still missing.
constexpr int RetryMs = 300;

} // namespace

// m_parts is declared before m_watch, so it is already set up when m_watch reads dataDirectory
// from it.
OutsideChanges::OutsideChanges(Parts parts) : m_parts(std::move(parts)), m_watch(m_parts.dataDirectory)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(RetryMs);
    connect(&m_retry, &QTimer::timeout, this, &OutsideChanges::apply);
    connect(&m_watch, &NoteFolderWatch::changed, this, &OutsideChanges::apply);
    m_noticeTimer.setSingleShot(true);
    // Every call to tell restarts this single-shot timer, so only the last notice's full NoticeMs
    // counts.
    connect(&m_noticeTimer, &QTimer::timeout, this, [this] { m_notice->hide(); });

    // As a child of the form, the label is deleted with it.
    m_notice = new QLabel(&m_parts.form);
    m_notice->setObjectName(QStringLiteral("lbl_notice"));
    m_notice->setWordWrap(true);
    m_notice->setAutoFillBackground(true);
    m_notice->setMargin(3);
    m_notice->setStyleSheet(QStringLiteral("QLabel { background: #10204a; color: #e8f0ff; }"));
    m_notice->hide();
}

void OutsideChanges::startWatching()
{
    m_watch.start();
}

bool OutsideChanges::mustWait() const
{
    // A delete confirmation counts as busy because a sync could remove or move the very row it is
    // about to delete.
    return m_parts.noteArea.busy() || m_parts.noteArea.pendingAction() == PendingAction::DeleteConfirm ||
           QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr;
}

// Row i of the list is store note i+1; a name not found gives -1.
int OutsideChanges::rowOf(const QString &fileBaseName) const
{
    const QList<NoteRecord> &records = m_parts.store.collection().records();
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (records[i].fileBaseName == fileBaseName)
            return int(i);
    }
    return -1;
}

void OutsideChanges::apply()
{
    if (mustWait()) {
        m_retry.start();
        return;
    }
    // The selection is captured by file name before the sync, because the sync may shift rows; no
    // selection or an out-of-range row gives an empty name.
    const int row = m_parts.form.controls().List1->currentRow();
    const QString selectedName = row >= 0 && row < m_parts.store.collection().count()
                                     ? m_parts.store.collection().note(row + 1).fileBaseName
                                     : QString();
    const bool editing = m_parts.noteArea.pendingAction() == PendingAction::Editing;
    const DirectoryChanges changes = m_parts.store.syncWithDirectory(editing ? selectedName : QString());
    if (changes.any())
        showChanges(changes, selectedName, row);
    // The note in the editor keeps its row though its file went; once the editor is closed without a
    // save, the row goes too.
    if (const int kept = editing ? rowOf(selectedName) : -1;
        kept >= 0 && !fileStampOf(m_parts.store.noteFilePath(kept + 1)).exists())
        m_retry.start();
}

void OutsideChanges::showChanges(const DirectoryChanges &changes, const QString &selectedName,
                                 int selectedRow)
{
    QListWidget *list = m_parts.form.controls().List1;
    // Arrived and changed notes take the places the kept sort order gives them.
    if (const int order = SortMode::keptOrder(m_parts.settings.sort_mode);
        order != 0 && (!changes.arrived.isEmpty() || !changes.changed.isEmpty()))
        m_parts.settings.sort_mode = m_parts.store.sort(order, -1, m_parts.settings.sort_mode).sortMode;
    // Refilling the rows would lose the scroll position, so it is saved first and put back
    // afterwards.
    const int scrolled = list->verticalScrollBar()->value();
    m_parts.rows.fill();
    list->verticalScrollBar()->setValue(scrolled);

    const bool editorOpen = m_parts.noteArea.pendingAction() != PendingAction::None;
    const int now = selectedName.isEmpty() ? -1 : rowOf(selectedName);
    // The selected note is gone. With the editor open, signals are blocked so the selection
    // workflow stays out of it; otherwise selectRow runs the normal display, and an empty list
    // (next -1) also clears the content text.
    if (!selectedName.isEmpty() && now < 0) {
        const int next = rowAfterDelete(selectedRow, m_parts.store.collection().count());
        if (editorOpen) {
            const QSignalBlocker blocker(list);
            list->setCurrentRow(next);
        } else {
            m_parts.ordering.selectRow(next);
            if (next < 0)
                m_parts.form.controls().Text1->clear();
        }
    } else {
        // The selected note is still there, or none was selected (now -1). It is set again without
        // signals, so the content box is only re-read below, and only when the note changed.
        const QSignalBlocker blocker(list);
        list->setCurrentRow(now);
    }
    // The note shown shows its new text; a protected one is locked again.
    if (now >= 0 && !editorOpen && changes.changed.contains(selectedName)) {
        // The note's unlocked state is reset before reading, so a protected note comes back
        // locked.
        m_parts.store.setNoteUnlocked(false);
        m_parts.contentBox.showNote(m_parts.store.ReadNoteText(now + 1));
    }

    // For example, 2 arrivals and 1 removal give "arrived: 2, removed: 1".
    QStringList parts;
    if (!changes.arrived.isEmpty())
        parts.append(tr("arrived: %1").arg(changes.arrived.size()));
    if (!changes.changed.isEmpty())
        parts.append(tr("changed: %1").arg(changes.changed.size()));
    if (!changes.removed.isEmpty())
        parts.append(tr("removed: %1").arg(changes.removed.size()));
    tell(tr("Notes changed by another program (%1).").arg(parts.join(tr(", "))));
}

void OutsideChanges::tellArrivedAtStart(int count)
{
    tell(tr("Notes found in the notes folder joined the list: %1.").arg(count));
}

// conflict.n is 1-based, so its list row is n-1. Signals are blocked so the selection workflow
// does not read the note; the text is shown directly instead.
void OutsideChanges::showConflictCopy(const ConflictCopy &conflict)
{
    QListWidget *list = m_parts.form.controls().List1;
    m_parts.rows.fill();
    {
        const QSignalBlocker blocker(list);
        list->setCurrentRow(conflict.n - 1);
    }
    list->scrollToItem(list->item(conflict.n - 1));
    m_parts.contentBox.showNote(m_parts.store.ReadNoteText(conflict.n));
    const QString subject = m_parts.store.collection().note(conflict.n).listSubject();
    tell(conflict.otherVersionGone
             ? tr("Another program removed this note meanwhile; your text is saved as \"%1\".").arg(subject)
             : tr("Another program changed this note meanwhile; your text is saved as \"%1\", beside the "
                  "other version.")
                   .arg(subject));
}

// A line over the foot of the note list, as wide as the list, as tall as its words need.
void OutsideChanges::tell(const QString &text)
{
    const QRect area = m_parts.form.controls().List1->geometry();
    m_notice->setText(text);
    m_notice->setFixedWidth(area.width());
    // The height is capped at the list's own height, so long text cannot reach beyond it.
    m_notice->setFixedHeight(std::min(area.height(), m_notice->heightForWidth(area.width())));
    // QRect::bottom is top+height-1, so the label sits flush with the list's foot. For example,
    // top 10 and height 200 give bottom 209; a 40-pixel label then goes at y 170.
    m_notice->move(area.left(), area.bottom() + 1 - m_notice->height());
    m_notice->raise();
    m_notice->show();
    m_noticeTimer.start(NoticeMs);
}
