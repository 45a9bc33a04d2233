/*
 * Runs the lock dialog, either on the selected note or as a subject search. The two open calls set
 * m_note (0 for a search) and call run, which builds a LockForm on the stack, disables the main
 * window and runs it modally. The dialog's OK and Cancel signals lead to ok and cancel. ok sends
 * the work through okSteps, which picks a decide function for the form, and carryOut, which
 * applies the decision through the store. The result either names a box to focus, keeping the
 * dialog open, or is nullopt, which closes it. close stores a changed auto-lock setting and then
 * accepts the dialog.
 */
#include "ui/workflow/protectiondialog.h"

#include "core/seams/messageboxes.h"
#include "core/settings/settings.h"
#include "core/store/notestore.h"
#include "core/workflow/subjectsearch.h"
#include "ui/forms/form1.h"
#include "ui/forms/lockform.h"
#include "ui/settings/settingsfilewriter.h"
#include "ui/sound/eventsounds.h"
#include "ui/workflow/notecontentbox.h"

#include <QCoreApplication>
#include <QListWidget>

namespace {

// Every failure message comes out as an exclamation box with a single OK under the dialog's title.
MessageBoxRequest lockMessage(const QString &text)
{
    return {QCoreApplication::translate("ProtectionDialog", "Quillbox: Lock"), text, MessageIcon::Exclamation,
            MessageButtons::Ok, MessageAnswer::Ok};
}

} // namespace

ProtectionDialog::ProtectionDialog(Parts parts) : m_parts(std::move(parts)) {}

ProtectionDialog::~ProtectionDialog() = default;

void ProtectionDialog::openProtectionDialog()
{
    // The row is turned into a 1-based note number; no selection (-1) gives 0, which the range
    // check turns away.
    const int note = m_parts.mainWindow.controls().List1->currentRow() + 1;
    if (note < 1 || note > m_parts.store.collection().count())
        return;
    m_note = note;
    run(protectionForm(false, m_parts.store.collection().note(note).isProtected,
                       m_parts.store.NoteUnlocked()));
}

void ProtectionDialog::openSearch()
{
    m_note = 0;
    run(ProtectionForm::Search);
}

void ProtectionDialog::run(ProtectionForm form)
{
    // m_dialog is only set while exec runs, so a second open during that time is ignored.
    if (m_dialog)
        return;
    LockForm dialog(m_parts.skin, m_parts.mainWindow.frameOptions(), &m_parts.mainWindow);
    m_dialog = &dialog;
    m_form = form;
    m_foundRow = -1;
    m_parts.mainWindow.setEnabled(false);
    dialog.prepare(protectionFormLook(form, m_parts.settings.auto_lock, m_lastSearchText));
    connect(&dialog, &DialogFrame::okRequested, this, &ProtectionDialog::ok);
    connect(&dialog, &DialogFrame::cancelRequested, this, &ProtectionDialog::cancel);
    m_parts.mainWindow.openDialog(dialog);
    dialog.exec();

    // m_dialog is cleared before the found row is selected, so a dialog reopened by that selection
    // gets past the guard in run.
    m_dialog = nullptr;
    // Selecting the match runs the note workflow, which may open this dialog again for it.
    if (m_foundRow >= 0)
        m_parts.mainWindow.controls().List1->setCurrentRow(m_foundRow);
}

void ProtectionDialog::ok()
{
    // isHandling blocks a second OK or Cancel while message boxes are open in nested event loops.
    if (!m_dialog || m_dialog->isHandling())
        return;
    m_dialog->setHandling(true);
    m_parts.sounds.playSoundEvent(SoundEvent::OkButton);
    const StayOpen stay = okSteps();
    if (!stay) {
        close();
        return;
    }
    // Handling is switched off again only when the dialog stays open, and then the box the
    // decision named gets the focus.
    m_dialog->setHandling(false);
    m_dialog->selectBox(*stay);
}

void ProtectionDialog::cancel()
{
    if (!m_dialog || m_dialog->isHandling())
        return;
    m_dialog->setHandling(true);
    m_parts.sounds.playSoundEvent(SoundEvent::CancelButton);
    close();
}

ProtectionDialog::StayOpen ProtectionDialog::okSteps()
{
    const LockForm &d = *m_dialog;
    const PasswordCheck check = [this](const QString &password) { return checkPassword(password); };
    switch (m_form) {
    case ProtectionForm::Lock:
        return carryOut(decideLockForm(d.boxText(0), d.boxText(1)));
    case ProtectionForm::Unlock:
        return carryOut(decideUnlockForm(d.boxText(0), d.check2Checked(), check));
    case ProtectionForm::PasswordChange:
        return carryOut(decidePasswordChangeForm(d.boxText(0), d.boxText(1), d.boxText(2), check));
    case ProtectionForm::Search:
        return searchOk();
    }
    // A form missing from the switch keeps the dialog open with box 0 focused.
    return 0;
}

bool ProtectionDialog::checkPassword(const QString &password) const
{
    return m_parts.store.CheckNotePassword(m_note, password);
}

ProtectionDialog::StayOpen ProtectionDialog::searchOk()
{
    const SearchOutcome outcome =
        searchSubjects(m_parts.store.collection(), m_dialog->boxText(0), m_dialog->check2Checked(),
                       m_dialog->check1Checked(), m_parts.mainWindow.controls().List1->currentRow());
    // The search text is kept even when a message follows, so the next search form can show it
    // again.
    if (outcome.lastSearchText)
        m_lastSearchText = *outcome.lastSearchText;
    if (outcome.message) {
        m_parts.messageBoxes.ask(*outcome.message);
        return 0;
    }
    m_foundRow = outcome.foundRow;
    return std::nullopt;
}

ProtectionDialog::StayOpen ProtectionDialog::carryOut(ProtectionDecision decision)
{
    if (decision.step == ProtectionStep::AskRemoveProtection)
        decision = decisionAfterRemoveQuestion(m_parts.messageBoxes.ask(*decision.message));
    if (decision.step == ProtectionStep::StayOpen) {
        if (decision.message)
            m_parts.messageBoxes.ask(*decision.message);
        return decision.focusBox;
    }
    // A failed write keeps the dialog open on the named box, so the user can try again.
    const WriteResult written = apply(decision.change, decision.password);
    if (!written.ok) {
        m_parts.messageBoxes.ask(lockMessage(
            tr("The note could not be saved, so its protection is unchanged:\n%1").arg(written.error)));
        return decision.focusBox;
    }
    // A conflict copy may only appear after a write; the hook is optional.
    if (const std::optional<ConflictCopy> conflict = m_parts.store.takeConflictCopy();
        conflict && m_parts.conflictCopyShown)
        m_parts.conflictCopyShown(*conflict);
    return std::nullopt;
}

WriteResult ProtectionDialog::apply(ProtectionChange change, const QString &password)
{
    switch (change) {
    case ProtectionChange::Lock:
        // Lock and changePassword save the content box's current text along with the new
        // protection.
        return m_parts.store.Lock(m_note, password, m_parts.contentBox.content());
    case ProtectionChange::ChangePassword:
        return m_parts.store.changePassword(m_note, password, m_parts.contentBox.content());
    case ProtectionChange::RemoveProtection:
        return showIfWritten(m_parts.store.removeProtection(m_note));
    case ProtectionChange::UnlockPermanently:
        return showIfWritten(m_parts.store.unlockPermanently(m_note));
    case ProtectionChange::Unlock:
        // Unlock writes nothing, so it always reports success.
        m_parts.contentBox.showNote(m_parts.store.Unlock(m_note, password));
        return {true, {}};
    }
    return {false, {}};
}

WriteResult ProtectionDialog::showIfWritten(const ProtectionResult &result)
{
    // The note's text is shown only when the write succeeded.
    if (result.write.ok)
        m_parts.contentBox.showNote(result.text1);
    return result.write;
}

void ProtectionDialog::close()
{
    LockForm &dialog = *m_dialog;
    dialog.setHandling(false);
    // autoLockAfterClose only gives a value when the setting has to change. If the settings file
    // cannot be written, auto_lock stays changed in memory and the dialog still closes.
    if (const std::optional<bool> autoLock =
            autoLockAfterClose(m_form, dialog.check1Checked(), m_parts.settings.auto_lock)) {
        m_parts.settings.auto_lock = *autoLock;
        if (const WriteResult written = m_parts.settingsWriter.write(); !written.ok) {
            m_parts.messageBoxes.ask(
                lockMessage(tr("The settings file could not be saved:\n%1").arg(written.error)));
        }
    }
    // accept ends the exec call in run.
    dialog.accept();
}
