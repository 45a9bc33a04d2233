#include "ui/workflow/protectiondialog.h"

#include "app/program.h"
#include "core/seams/messageboxes.h"
#include "core/workflow/subjectsearch.h"
#include "ui/forms/form1.h"
#include "ui/forms/lockform.h"
#include "ui/settings/settingsfilewriter.h"
#include "ui/workflow/noteworkflow.h"

#include <QListWidget>

namespace {

MessageBoxRequest lockMessage(const QString &text)
{
    return {QStringLiteral("Quillbox: Lock"), text, MessageIcon::Exclamation, MessageButtons::Ok,
            MessageAnswer::Ok};
}

} // namespace

ProtectionDialog::ProtectionDialog(Program &program) : m_program(program) {}

ProtectionDialog::~ProtectionDialog() = default;

void ProtectionDialog::openProtectionDialog()
{
    const int note = m_program.form().controls().List1->currentRow() + 1;
    if (note < 1 || note > m_program.store().collection().count())
        return;
    m_note = note;
    const NoteStore &store = m_program.store();
    run(protectionForm(false, store.collection().note(note).isProtected, store.NoteUnlocked()));
}

void ProtectionDialog::openSearch()
{
    m_note = 0;
    run(ProtectionForm::Search);
}

void ProtectionDialog::run(ProtectionForm form)
{
    if (m_dialog)
        return;
    Form1 &mainWindow = m_program.form();
    LockForm dialog(m_program.skin(), mainWindow.frameOptions(), &mainWindow);
    m_dialog = &dialog;
    m_form = form;
    m_foundRow = -1;
    mainWindow.setEnabled(false);
    dialog.prepare(protectionFormLook(form, m_program.settings().auto_lock, m_lastSearchText));
    connect(&dialog, &DialogFrame::okRequested, this, &ProtectionDialog::ok);
    connect(&dialog, &DialogFrame::cancelRequested, this, &ProtectionDialog::cancel);
    mainWindow.openDialog(dialog);
    dialog.exec();

    m_dialog = nullptr;
    // Selecting the match runs the note workflow, which may open this dialog again for it.
    if (m_foundRow >= 0)
        mainWindow.controls().List1->setCurrentRow(m_foundRow);
}

void ProtectionDialog::ok()
{
    if (!m_dialog || m_dialog->isHandling())
        return;
    m_dialog->setHandling(true);
    m_program.playSoundEvent(SoundEvent::OkButton);
    const StayOpen stay = okSteps();
    if (!stay) {
        close();
        return;
    }
    m_dialog->setHandling(false);
    m_dialog->selectBox(*stay);
}

void ProtectionDialog::cancel()
{
    if (!m_dialog || m_dialog->isHandling())
        return;
    m_dialog->setHandling(true);
    m_program.playSoundEvent(SoundEvent::CancelButton);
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
    return 0;
}

bool ProtectionDialog::checkPassword(const QString &password) const
{
    return m_program.store().CheckNotePassword(m_note, password);
}

ProtectionDialog::StayOpen ProtectionDialog::searchOk()
{
    const SearchOutcome outcome =
        searchSubjects(m_program.store().collection(), m_dialog->boxText(0), m_dialog->check2Checked(),
                       m_dialog->check1Checked(), m_program.form().controls().List1->currentRow());
    if (outcome.lastSearchText)
        m_lastSearchText = *outcome.lastSearchText;
    if (outcome.message) {
        m_program.services().messageBoxes.ask(*outcome.message);
        return 0;
    }
    m_foundRow = outcome.foundRow;
    return std::nullopt;
}

ProtectionDialog::StayOpen ProtectionDialog::carryOut(ProtectionDecision decision)
{
    MessageBoxes &messages = m_program.services().messageBoxes;
    if (decision.step == ProtectionStep::AskRemoveProtection)
        decision = decisionAfterRemoveQuestion(messages.ask(*decision.message));
    if (decision.step == ProtectionStep::StayOpen) {
        if (decision.message)
            messages.ask(*decision.message);
        return decision.focusBox;
    }
    const WriteResult written = apply(decision.change, decision.password);
    if (!written.ok) {
        messages.ask(
            lockMessage(QStringLiteral("The note could not be saved, so its protection is unchanged:\n%1")
                            .arg(written.error)));
        return decision.focusBox;
    }
    return std::nullopt;
}

WriteResult ProtectionDialog::apply(ProtectionChange change, const QString &password)
{
    NoteStore &store = m_program.store();
    NoteContentBox &contentBox = m_program.noteWorkflow().contentBox();
    switch (change) {
    case ProtectionChange::Lock:
        return store.Lock(m_note, password, contentBox.content());
    case ProtectionChange::ChangePassword:
        return store.ChangePassword(m_note, password, contentBox.content());
    case ProtectionChange::RemoveProtection:
        return showIfWritten(store.RemoveProtection(m_note));
    case ProtectionChange::UnlockPermanently:
        return showIfWritten(store.UnlockPermanently(m_note));
    case ProtectionChange::Unlock:
        contentBox.showNote(store.Unlock(m_note, password));
        return {true, {}};
    }
    return {false, {}};
}

WriteResult ProtectionDialog::showIfWritten(const ProtectionResult &result)
{
    if (result.write.ok)
        m_program.noteWorkflow().contentBox().showNote(result.text1);
    return result.write;
}

void ProtectionDialog::close()
{
    LockForm &dialog = *m_dialog;
    dialog.setHandling(false);
    Settings &settings = m_program.settings();
    if (const std::optional<bool> autoLock =
            autoLockAfterClose(m_form, dialog.check1Checked(), settings.auto_lock)) {
        settings.auto_lock = *autoLock;
        if (const WriteResult written = m_program.settingsWriter().write(); !written.ok) {
            m_program.services().messageBoxes.ask(
                lockMessage(QStringLiteral("The settings file could not be saved:\n%1").arg(written.error)));
        }
    }
    dialog.accept();
}
