/*
 * Turns what was typed in the protection dialog into a ProtectionDecision. The result either
 * closes the dialog and applies a change with the password it needs, or keeps it open with a
 * message and a box to focus. Box agreement is checked before the password check runs. An empty
 * new password on the change form detours through a removal question, whose answer
 * decisionAfterRemoveQuestion turns into the next decision.
 */
#include "core/workflow/protectiondecision.h"

#include <QCoreApplication>

namespace {

// The default step is StayOpen, so only the message and the focus need setting.
ProtectionDecision stayOpen(const QString &text, int focusBox)
{
    ProtectionDecision decision;
    decision.message =
        MessageBoxRequest{QCoreApplication::translate("ProtectionDecision", "Quillbox: Lock"), text,
                          MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok};
    decision.focusBox = focusBox;
    return decision;
}

ProtectionDecision closeWith(ProtectionChange change, const QString &password)
{
    ProtectionDecision decision;
    decision.step = ProtectionStep::Close;
    decision.change = change;
    decision.password = password;
    return decision;
}

} // namespace

ProtectionDecision decideLockForm(const QString &password, const QString &confirmation)
{
    // The mismatch is tested first, so two empty boxes that agree still fall through to the empty
    // password refusal.
    if (password != confirmation)
        return stayOpen(QCoreApplication::translate("ProtectionDecision",
                                                    "Passwords you entered do not match.  Please try again."),
                        0);
    if (password.isEmpty())
        return stayOpen(
            QCoreApplication::translate("ProtectionDecision", "Invalid password.  Please try again."), 0);
    return closeWith(ProtectionChange::Lock, password);
}

ProtectionDecision decideUnlockForm(const QString &password, bool permanently, const PasswordCheck &check)
{
    if (!check(password))
        return stayOpen(
            QCoreApplication::translate("ProtectionDecision", "Incorrect password.  Please try again."), 0);
    return closeWith(permanently ? ProtectionChange::UnlockPermanently : ProtectionChange::Unlock, password);
}

ProtectionDecision decidePasswordChangeForm(const QString &oldPassword, const QString &newPassword,
                                            const QString &confirmation, const PasswordCheck &check)
{
    // Focus goes to box 1, the first new password box. The old password is checked only after the
    // boxes agree, and a failure there puts the focus back on box 0.
    if (newPassword != confirmation)
        return stayOpen(
            QCoreApplication::translate("ProtectionDecision",
                                        "New passwords you entered do not match.  Please try again."),
            1);
    if (!check(oldPassword))
        return stayOpen(
            QCoreApplication::translate("ProtectionDecision", "Incorrect old password.  Please try again."),
            0);
    if (!newPassword.isEmpty())
        return closeWith(ProtectionChange::ChangePassword, newPassword);

    // The new password is empty and matches its confirmation, and the old one is correct: ask
    // before removing protection, with Cancel as the default answer.
    ProtectionDecision decision;
    decision.step = ProtectionStep::AskRemoveProtection;
    decision.message = MessageBoxRequest{
        QCoreApplication::translate("ProtectionDecision", "Quillbox: Lock"),
        QCoreApplication::translate("ProtectionDecision",
                                    "Are you sure you want to disable the password protection\n"
                                    "of current selected note?"),
        MessageIcon::Question, MessageButtons::OkCancel, MessageAnswer::Cancel};
    decision.focusBox = 1;
    return decision;
}

ProtectionDecision decisionAfterRemoveQuestion(MessageAnswer answer)
{
    if (answer == MessageAnswer::Ok)
        return closeWith(ProtectionChange::RemoveProtection, QString());
    // Any answer but OK keeps the dialog open with no message and puts the focus back on the new
    // password box.
    ProtectionDecision decision;
    decision.focusBox = 1;
    return decision;
}
