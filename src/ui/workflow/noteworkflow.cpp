/*
 * Runs the note area's add, edit, delete, lock and OK/Cancel flows of the main window. Each
 * command brackets its work with state().startAction and endAction, takes a decision from the
 * decide functions on the collection and selection, and then shows a message picture, asks a
 * question or opens a pending action through the transitions; Ok and Cancel later finish that
 * pending action. The content box shows the selected note, and m_contentBackup holds the edited
 * note's text from Edit to its save or discard. An event filter on the text boxes and the list
 * viewport adds focus and key handling, and a single-shot timer runs the auto-lock after a
 * protected note is selected.
 */
#include "ui/workflow/noteworkflow.h"

#include "core/drafts/notedraft.h"
#include "core/hooks/callifset.h"
#include "core/settings/settings.h"
#include "core/store/notestore.h"
#include "core/store/sortmode.h"
#include "core/workflow/noteactions.h"
#include "core/workflow/noteareastate.h"
#include "ui/forms/form1.h"
#include "ui/motion/motion.h"
#include "ui/motion/noteareatransitions.h"
#include "ui/settings/settingsfilewriter.h"
#include "ui/skin/picturebutton.h"
#include "ui/sound/eventsounds.h"
#include "ui/workflow/listordering.h"
#include "ui/workflow/notelistrows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace {

// How long a message picture stays hidden before it shows again, and the pause after a delete.
constexpr int BlinkMs = 300;
QString editTitle()
{
    return QCoreApplication::translate("NoteWorkflow", "Quillbox: Edit");
}

QString deletingTitle()
{
    return QCoreApplication::translate("NoteWorkflow", "Quillbox: Deleting");
}

QString retrievingText()
{
    return QCoreApplication::translate("NoteWorkflow", "RETRIEVING DATA\r\n\r\nPlease wait . . .");
}

// The default answer No keeps the typed text.
MessageBoxRequest disregardQuestion(const QString &text)
{
    return {QStringLiteral("Quillbox"), text, MessageIcon::Question, MessageButtons::YesNo,
            MessageAnswer::No};
}

} // namespace

NoteWorkflow::NoteWorkflow(Parts parts)
    : m_parts(std::move(parts)), m_contentBox(*m_parts.form.controls().Text1)
{
    m_autoLockTimer.setSingleShot(true);
    // Waiting one double-click interval lets doubleClickList stop the auto-lock before the editor
    // opens on the same note.
    m_autoLockTimer.setInterval(QApplication::doubleClickInterval());
    connect(&m_autoLockTimer, &QTimer::timeout, this, [this] { runAutoLock(m_autoLockNote); });
    watchControls();
}

int NoteWorkflow::selectedRow() const
{
    return m_parts.form.controls().List1->currentRow();
}

void NoteWorkflow::watchControls()
{
    const Form1Controls &c = m_parts.form.controls();
    // Tab types a tab character into the content instead of moving the focus.
    c.Text1->setTabChangesFocus(false);
    c.Text1->installEventFilter(this);
    c.Text2->installEventFilter(this);
    // Mouse presses on a list arrive at its viewport, not at the list itself.
    c.List1->viewport()->installEventFilter(this);
}

bool NoteWorkflow::eventFilter(QObject *watched, QEvent *event)
{
    const Form1Controls &c = m_parts.form.controls();
    if (watched == c.Text1) {
        if (event->type() == QEvent::FocusIn)
            setTabStopsOff(true);
        else if (event->type() == QEvent::FocusOut)
            setTabStopsOff(false);
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Ctrl+A selects all of the content and is not passed on to the box.
            if (key->key() == Qt::Key_A && key->modifiers().testFlag(Qt::ControlModifier)) {
                c.Text1->selectAll();
                return true;
            }
        }
    } else if (watched == c.List1->viewport() && event->type() == QEvent::MouseButtonPress) {
        // A click on the row already selected selects its note again, as a click on another row
        // does through the list's own change of row: a note unlocked in place is locked again.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const int row = c.List1->indexAt(mouse->position().toPoint()).row();
        // Right clicks never reselect; a click on another row goes through the list's own change
        // of row instead.
        if (mouse->button() != Qt::RightButton && row >= 0 && row == selectedRow())
            SelectNote();
    } else if (watched == c.Text2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return or Enter in the subject moves to the content and is consumed.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            c.Text1->setFocus();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// While the content box has the focus no other control takes Tab, so Tab types into the content.
void NoteWorkflow::setTabStopsOff(bool off)
{
    if (off) {
        // A second FocusIn before a FocusOut would save the already-reduced policies, and the
        // originals would never come back.
        if (!m_savedFocusPolicies.isEmpty())
            return;
        const QWidget *content = m_parts.form.controls().Text1;
        for (QWidget *control : m_parts.form.findChildren<QWidget *>()) {
            const Qt::FocusPolicy policy = control->focusPolicy();
            // The content box keeps Tab focus; controls without it need no change.
            if (control == content || !(policy & Qt::TabFocus))
                continue;
            m_savedFocusPolicies.append({control, policy});
            control->setFocusPolicy(Qt::FocusPolicy(policy & ~Qt::TabFocus));
        }
        return;
    }
    for (const auto &[control, policy] : std::as_const(m_savedFocusPolicies)) {
        if (control)
            control->setFocusPolicy(policy);
    }
    m_savedFocusPolicies.clear();
}

void NoteWorkflow::SelectNote()
{
    selectNote(true);
}

// Message pictures give way to the content box first. Stopping the timer and clearing the missed
// flag keeps a lock meant for the earlier selection from firing.
void NoteWorkflow::selectNote(bool readShownNoteAgain)
{
    const Form1Controls &c = m_parts.form.controls();
    if (c.msg_select->isVisible() || c.msg_max->isVisible()) {
        c.msg_select->hide();
        c.msg_max->hide();
        c.Text1->show();
    }
    m_autoLockTimer.stop();
    m_autoLockMissed = false;
    const int row = selectedRow();
    if (row < 0 || row >= m_parts.store.collection().count())
        return;
    const int n = row + 1;
    const QString noteName = m_parts.store.collection().note(n).fileBaseName;
    // A note unlocked in place is always read again: selecting it locks it again.
    if (readShownNoteAgain || m_parts.store.NoteUnlocked() || !m_contentBox.showsNote(noteName)) {
        m_parts.store.setNoteUnlocked(false);
        const QString text = m_parts.store.ReadNoteText(n);
        // The text is shown only if the same row is still selected after the read.
        if (selectedRow() + 1 != n)
            return;
        m_contentBox.showNote(text, noteName);
    }
    // Auto-lock applies to a protected note while the setting is on and doubleClickList does not
    // suppress it; while held it is only marked as missed.
    if (m_parts.settings.auto_lock && m_parts.store.collection().note(n).isProtected &&
        !m_autoLockSuppressed) {
        m_autoLockNote = n;
        if (m_autoLockHeld)
            m_autoLockMissed = true;
        else
            m_autoLockTimer.start();
    }
}

void NoteWorkflow::holdAutoLock(bool held)
{
    m_autoLockHeld = held;
    if (held) {
        // A pop-up already waiting out the double-click time waits for the release as well.
        m_autoLockMissed = m_autoLockTimer.isActive();
        m_autoLockTimer.stop();
        return;
    }
    // On release, the lock runs only if the same note is still selected.
    if (m_autoLockMissed && selectedRow() + 1 == m_autoLockNote)
        m_autoLockTimer.start();
    m_autoLockMissed = false;
}

void NoteWorkflow::runAutoLock(int n)
{
    // By the time the timer fires, the selection, the setting or a pending action may have
    // changed; any of these cancels the lock.
    if (selectedRow() + 1 == n && m_parts.settings.auto_lock &&
        state().pendingAction() == PendingAction::None)
        lockButtonPressed();
}

void NoteWorkflow::doubleClickList()
{
    m_autoLockTimer.stop();
    // Suppressed so that the reselect does not start an auto-lock while Edit opens the editor.
    m_autoLockSuppressed = true;
    SelectNote();
    m_autoLockSuppressed = false;
    Edit();
}

void NoteWorkflow::restoreDraft(const NoteDraft &draft)
{
    const NoteCollection &notes = m_parts.store.collection();
    // The empty-name test skips the search for a new-note draft.
    for (int n = 1; !draft.noteFile.isEmpty() && n <= notes.count(); ++n) {
        if (notes.note(n).fileBaseName == draft.noteFile) {
            m_parts.ordering.selectRow(n - 1);
            Edit();
            break;
        }
    }
    // A new-note draft, a vanished note or a refused edit falls back to a new note.
    if (state().pendingAction() != PendingAction::Editing)
        Add();
    // Add may show the notes-limit picture instead of opening the editor; then the draft's text
    // goes nowhere.
    if (state().pendingAction() != PendingAction::Adding && state().pendingAction() != PendingAction::Editing)
        return;
    const Form1Controls &c = m_parts.form.controls();
    c.Text2->setText(draft.subject);
    c.Text1->setPlainText(draft.text);
}

void NoteWorkflow::ShowNoteMessage(NoteMessage message)
{
    const Form1Controls &c = m_parts.form.controls();
    const bool limit = message == NoteMessage::NotesLimit;
    PictureButton *wanted = limit ? c.msg_max : c.msg_select;
    PictureButton *other = limit ? c.msg_select : c.msg_max;
    c.Text1->hide();
    // A picture already shown is hidden and shown again after BlinkMs, so it visibly blinks.
    if (wanted->isVisible()) {
        wanted->hide();
        m_parts.motion.pause(BlinkMs);
    }
    other->hide();
    wanted->show();
}

void NoteWorkflow::ClearNoteMessages()
{
    const Form1Controls &c = m_parts.form.controls();
    c.msg_select->hide();
    c.msg_max->hide();
    c.Text1->show();
}

void NoteWorkflow::Add()
{
    state().startAction();
    m_parts.sounds.playSoundEvent(SoundEvent::AddNote);
    if (decideAdd(m_parts.store.collection()).outcome == NoteActionOutcome::ShowLimitMessage) {
        ShowNoteMessage(NoteMessage::NotesLimit);
    } else {
        const Form1Controls &c = m_parts.form.controls();
        ClearNoteMessages();
        state().startPendingAction(PendingAction::Adding);
        c.Text1->clear();
        c.Text2->clear();
        // 0 stands for a new note to the listeners.
        Q_EMIT editorOpened(0);
        m_parts.transitions.openEditorLayout();
    }
    state().endAction();
}

void NoteWorkflow::Edit()
{
    state().startAction();
    m_parts.sounds.playSoundEvent(SoundEvent::EditNote);
    const int row = selectedRow();
    const NoteActionDecision decision =
        decideEdit(m_parts.store.collection(), row, m_parts.store.NoteUnlocked());
    if (decision.outcome == NoteActionOutcome::ShowSelectMessage) {
        ShowNoteMessage(NoteMessage::SelectNote);
    } else {
        ClearNoteMessages();
        // Read before the editor opens: the kept note text, or nothing when the box shows the
        // too-large notice.
        const std::optional<QString> content = m_contentBox.content();
        if (decision.outcome == NoteActionOutcome::Refuse) {
            m_parts.messageBoxes.ask(decision.refusal);
        } else if (!content) {
            tell(editTitle(), tr("This note is too large to edit here."));
        } else if (hasLineLongerThan(*content, NoteContentBox::LongestEditedLine)) {
            tell(editTitle(), tr("This note has a line too long to edit here."));
        } else {
            const Form1Controls &c = m_parts.form.controls();
            state().startPendingAction(PendingAction::Editing);
            // The whole, unbroken text goes in the box, and m_contentBackup keeps it for a Cancel.
            m_contentBox.showWholeForEditing();
            m_contentBackup = *content;
            c.Text2->setText(m_parts.store.collection().note(row + 1).listSubject());
            Q_EMIT editorOpened(row + 1);
            m_parts.transitions.openEditorLayout();
        }
    }
    state().endAction();
}

void NoteWorkflow::Delete()
{
    state().startAction();
    m_parts.sounds.playSoundEvent(SoundEvent::DeleteNote);
    const NoteActionDecision decision = decideDelete(
        m_parts.store.collection(), selectedRow(), m_parts.store.NoteUnlocked(), m_parts.settings.sort_mode);
    if (decision.outcome == NoteActionOutcome::ShowSelectMessage) {
        ShowNoteMessage(NoteMessage::SelectNote);
    } else {
        ClearNoteMessages();
        if (decision.outcome == NoteActionOutcome::Refuse) {
            const MessageAnswer answer = m_parts.messageBoxes.ask(decision.refusal);
            // The answer to the refusal may change the sort mode.
            m_parts.settings.sort_mode = sortModeAfterDeleteRefusal(m_parts.settings.sort_mode, answer);
        } else {
            // Only the confirmation opens here; the note is deleted by Ok, through deleteNote.
            m_parts.transitions.openDeleteConfirm();
        }
    }
    state().endAction();
}

void NoteWorkflow::lockButtonPressed()
{
    m_parts.sounds.playSoundEvent(SoundEvent::LockNote);
    if (decideLock(m_parts.store.collection(), selectedRow()).outcome ==
        NoteActionOutcome::ShowSelectMessage) {
        ShowNoteMessage(NoteMessage::SelectNote);
        return;
    }
    ClearNoteMessages();
    callIfSet(m_parts.hooks.openProtectionDialog);
}

void NoteWorkflow::Ok()
{
    const std::optional<OkAction> action = decideOk(state());
    // With no OK action there is neither a sound nor a change.
    if (!action)
        return;
    // In the options panel its own OK sound, when given, replaces the usual one.
    if (state().panelMode() == PanelMode::Options && m_parts.hooks.playOptionsOkSound)
        m_parts.hooks.playOptionsOkSound();
    else
        m_parts.sounds.playSoundEvent(SoundEvent::OkButton);
    switch (*action) {
    case OkAction::SaveNewNote:
        saveNewNote();
        break;
    case OkAction::SaveEditedNote:
        saveEditedNote();
        break;
    case OkAction::DeleteNote:
        deleteNote();
        break;
    case OkAction::ApplyOptions:
        callIfSet(m_parts.hooks.applyOptions);
        break;
    case OkAction::CloseHelpPanel:
        callIfSet(m_parts.hooks.closeHelpPanel);
        break;
    case OkAction::CloseAboutPanel:
        callIfSet(m_parts.hooks.closeAboutPanel);
        break;
    case OkAction::None:
        break;
    }
}

void NoteWorkflow::Cancel()
{
    const std::optional<CancelAction> action = decideCancel(state());
    if (!action)
        return;
    m_parts.sounds.playSoundEvent(SoundEvent::CancelButton);
    switch (*action) {
    case CancelAction::DiscardNewNote:
    // Both kinds reach the same functions, which ask only when the editor's text has changed.
    case CancelAction::AskDisregardNewNote:
        DisregardNewNote();
        break;
    case CancelAction::DiscardChanges:
    case CancelAction::AskDisregardChanges:
        DisregardEdit();
        break;
    case CancelAction::CloseDeleteConfirm:
        m_parts.transitions.closeDeleteConfirm();
        break;
    case CancelAction::CloseOptionsPanel:
        callIfSet(m_parts.hooks.closeOptionsPanel);
        break;
    case CancelAction::None:
        break;
    }
}

void NoteWorkflow::lockBoxes(bool locked)
{
    const Form1Controls &c = m_parts.form.controls();
    c.Text1->setReadOnly(locked);
    c.Text2->setReadOnly(locked);
}

// Closes the editor and shows text1 in the content box when a note is selected.
void NoteWorkflow::closeEditor(const QString &text1)
{
    state().endPendingAction();
    // Interaction stays off and the boxes are read-only while the layout closes, so no typing
    // lands in a closing editor.
    m_parts.motion.setInteractive(false);
    lockBoxes(true);
    m_parts.transitions.closeEditorLayout();
    if (selectedRow() >= 0)
        m_contentBox.showNote(text1);
    m_parts.motion.setInteractive(true);
    Q_EMIT editorClosed();
}

bool NoteWorkflow::DisregardNewNote()
{
    if (state().editDirty() && m_parts.messageBoxes.ask(disregardQuestion(
                                   tr("This new note has not been saved.\nAre you sure you want to "
                                      "disregard this note?"))) != MessageAnswer::Yes)
        return false;
    const int row = selectedRow();
    // The selected note is read afresh; with no selection the box is left empty.
    closeEditor(row >= 0 ? m_parts.store.ReadNoteText(row + 1) : QString());
    return true;
}

bool NoteWorkflow::DisregardEdit()
{
    if (state().editDirty() && m_parts.messageBoxes.ask(disregardQuestion(
                                   tr("Changes you made to this note have not been saved.\nDo you "
                                      "still want to disregard the changes?"))) != MessageAnswer::Yes)
        return false;
    // Copied and cleared before closeEditor, so no stale backup is left for the next edit.
    const QString backup = m_contentBackup;
    m_contentBackup.clear();
    closeEditor(backup);
    return true;
}

void NoteWorkflow::tell(const QString &title, const QString &text)
{
    m_parts.messageBoxes.ask({title, text, MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok});
}

void NoteWorkflow::writeSettingsAfterStoreStep(const QString &title)
{
    // A failed settings write is reported, but the note step already done stays.
    const WriteResult written = m_parts.settingsWriter.write();
    if (!written.ok)
        tell(title, tr("The settings file could not be saved:\n%1").arg(written.error));
}

// A save that failed leaves the editor as it was, with every typed character, and says why.
void NoteWorkflow::reopenEditorAfterFailure(PendingAction action, const QString &text)
{
    // The pending action returns and the boxes unlock, so OK can be pressed again.
    state().startPendingAction(action);
    lockBoxes(false);
    m_parts.motion.setInteractive(true);
    tell(editTitle(), text);
}

void NoteWorkflow::saveNewNote()
{
    const Form1Controls &c = m_parts.form.controls();
    // The editor is closed and locked before the write, so nothing can be typed while the note is
    // saved.
    state().endPendingAction();
    m_parts.motion.setInteractive(false);
    lockBoxes(true);
    const WriteResult saved = m_parts.store.SaveNewNote(c.Text2->text(), c.Text1->toPlainText());
    if (!saved.ok) {
        reopenEditorAfterFailure(PendingAction::Adding,
                                 tr("The note could not be saved:\n%1").arg(saved.error));
        return;
    }
    Q_EMIT editorClosed();
    writeSettingsAfterStoreStep(editTitle());
    m_parts.transitions.closeEditorLayout();
    // The new note is note 1, so its row goes on top and is selected before the list is sorted.
    m_parts.rows.insertNewest();
    m_parts.ordering.selectRow(0);
    m_parts.ordering.Sort(SortMode::keptOrder(m_parts.settings.sort_mode));
    m_parts.motion.setInteractive(true);
}

void NoteWorkflow::saveEditedNote()
{
    const Form1Controls &c = m_parts.form.controls();
    const int row = selectedRow();
    // With no valid selection nothing happens and the editor stays open.
    if (row < 0 || row >= m_parts.store.collection().count())
        return;
    state().endPendingAction();
    m_parts.motion.setInteractive(false);
    lockBoxes(true);
    const QString content = c.Text1->toPlainText();
    // The edited subject is trimmed; saveNewNote passes the subject as typed.
    const WriteResult saved = m_parts.store.SaveEditedNote(row + 1, c.Text2->text().trimmed(), content);
    if (!saved.ok) {
        reopenEditorAfterFailure(PendingAction::Editing,
                                 tr("The note could not be saved:\n%1").arg(saved.error));
        return;
    }
    const std::optional<ConflictCopy> conflict = m_parts.store.takeConflictCopy();
    // A conflict copy adds a note, so every row is made again; otherwise only this row's text
    // changes.
    if (conflict)
        m_parts.rows.fill();
    else
        m_parts.rows.rename(row);
    // Kept so the saved text can be shown once the layout has closed.
    m_contentBackup = content;
    Q_EMIT editorClosed();
    writeSettingsAfterStoreStep(editTitle());
    m_parts.transitions.closeEditorLayout();
    // A conflict copy goes to its hook when one is set; otherwise the saved text is shown.
    if (conflict && m_parts.hooks.showConflictCopy)
        m_parts.hooks.showConflictCopy(*conflict);
    else if (selectedRow() >= 0)
        m_contentBox.showNote(m_contentBackup);
    m_contentBackup.clear();
    m_parts.settings.sort_mode = SortMode::withKeptOrder(m_parts.settings.sort_mode, 0);
    m_parts.motion.setInteractive(true);
}

void NoteWorkflow::deleteNote()
{
    const Form1Controls &c = m_parts.form.controls();
    const LayoutMarks &marks = m_parts.form.layoutMarks();
    const int row = selectedRow();
    state().endPendingAction();
    m_parts.motion.setInteractive(false);
    // The unlocked flag goes before the delete so no note stays unlocked.
    m_parts.store.setNoteUnlocked(false);
    c.msg_del->hide();
    m_parts.transitions.dismissOkCancel();
    QRect content = m_parts.motion.geometryTwips(c.Text1);
    // The content box takes the layout's content height, and the waiting text is painted by
    // processEvents before the store works.
    content.setHeight(marks.contentHeight);
    m_parts.motion.setGeometryTwips(c.Text1, content);
    c.Text1->setPlainText(retrievingText());
    QCoreApplication::processEvents();

    // With no selection the result counts as a success with nothing deleted.
    DeleteResult deleted = row >= 0 ? m_parts.store.DeleteNote(row + 1) : DeleteResult{true, {}, false};
    if (deleted.changed) {
        // The user confirmed the version shown; the one there now is shown and confirmed again.
        m_contentBox.showNote(m_parts.store.ReadNoteText(row + 1));
        // The default answer No keeps the note; No restores the buttons and leaves the note in
        // place.
        if (m_parts.messageBoxes.ask(
                {deletingTitle(),
                 tr("Another program changed this note since it was shown; it shows the new "
                    "version now.\nDo you still want to delete it?"),
                 MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No}) != MessageAnswer::Yes) {
            m_parts.transitions.enableAfterDeleteConfirm();
            m_parts.motion.setInteractive(true);
            return;
        }
        // The second call passes true, after the user has confirmed the version shown now.
        deleted = m_parts.store.DeleteNote(row + 1, true);
    }
    if (!deleted.ok) {
        // On failure the note is shown again from the store, and the reason is told.
        m_contentBox.showNote(m_parts.store.ReadNoteText(row + 1));
        m_parts.transitions.enableAfterDeleteConfirm();
        m_parts.motion.setInteractive(true);
        tell(deletingTitle(), tr("The note could not be deleted:\n%1").arg(deleted.error));
        return;
    }
    if (row >= 0)
        m_parts.rows.remove(row);
    writeSettingsAfterStoreStep(deletingTitle());
    // rowAfterDelete chooses the row to select; -1 means no notes remain and the box is cleared.
    const int next = rowAfterDelete(row, m_parts.store.collection().count());
    m_parts.ordering.selectRow(next);
    if (next < 0)
        c.Text1->clear();
    m_parts.motion.pause(BlinkMs);
    m_parts.transitions.enableAfterDeleteConfirm();
    m_parts.motion.setInteractive(true);
}
