#include "core/workflow/protectiondecision.h"

namespace {

ProtectionDecision stayOpen(const QString &text, int focusBox)
{
    ProtectionDecision decision;
    decision.message = MessageBoxRequest{QStringLiteral("Quillbox: Lock"), text, MessageIcon::Exclamation,
                                         MessageButtons::Ok, MessageAnswer::Ok};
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
    if (password != confirmation)
        return stayOpen(QStringLiteral("Passwords you entered do not match.  Please try again."), 0);
    if (password.isEmpty())
        return stayOpen(QStringLiteral("Invalid password.  Please try again."), 0);
    return closeWith(ProtectionChange::Lock, password);
}

ProtectionDecision decideUnlockForm(const QString &password, bool permanently, const PasswordCheck &check)
{
    if (!check(password))
        return stayOpen(QStringLiteral("Incorrect password.  Please try again."), 0);
    return closeWith(permanently ? ProtectionChange::UnlockPermanently : ProtectionChange::Unlock, password);
}

ProtectionDecision decidePasswordChangeForm(const QString &oldPassword, const QString &newPassword,
                                            const QString &confirmation, const PasswordCheck &check)
{
    if (newPassword != confirmation)
        return stayOpen(QStringLiteral("New passwords you entered do not match.  Please try again."), 1);
    if (!check(oldPassword))
        return stayOpen(QStringLiteral("Incorrect old password.  Please try again."), 0);
    if (!newPassword.isEmpty())
        return closeWith(ProtectionChange::ChangePassword, newPassword);

    ProtectionDecision decision;
    decision.step = ProtectionStep::AskRemoveProtection;
    decision.message =
        MessageBoxRequest{QStringLiteral("Quillbox: Lock"),
                          QStringLiteral("Are you sure you want to disable the password protection\n"
                                         "of current selected note?"),
                          MessageIcon::Question, MessageButtons::OkCancel, MessageAnswer::Cancel};
    decision.focusBox = 1;
    return decision;
}

ProtectionDecision decisionAfterRemoveQuestion(MessageAnswer answer)
{
    if (answer == MessageAnswer::Ok)
        return closeWith(ProtectionChange::RemoveProtection, QString());
    ProtectionDecision decision;
    decision.focusBox = 1;
    return decision;
}
