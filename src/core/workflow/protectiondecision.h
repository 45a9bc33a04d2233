#pragma once

#include "core/seams/messageboxes.h"

#include <QString>

#include <functional>
#include <optional>

// The five changes of protection the dialog can make to the selected note; the note store carries
// them out.
enum class ProtectionChange
{
    Lock,
    ChangePassword,
    RemoveProtection,
    Unlock,            // for this selection only
    UnlockPermanently, // the note is stored in plain again
};

enum class ProtectionStep
{
    Close,               // apply `change` and close the dialog
    StayOpen,            // show `message` (if any), then focus `focusBox` with its text selected
    AskRemoveProtection, // ask `message`, then continue with decisionAfterRemoveQuestion
};

struct ProtectionDecision
{
    ProtectionStep step = ProtectionStep::StayOpen;
    ProtectionChange change = ProtectionChange::Lock;
    QString password; // the password the new key block is made from, for every change but a removal
    std::optional<MessageBoxRequest> message;
    int focusBox = 0;
};

// Tells whether a typed password opens the selected note; asked only once the boxes agree.
using PasswordCheck = std::function<bool(const QString &password)>;

ProtectionDecision decideLockForm(const QString &password, const QString &confirmation);
ProtectionDecision decideUnlockForm(const QString &password, bool permanently, const PasswordCheck &check);
ProtectionDecision decidePasswordChangeForm(const QString &oldPassword, const QString &newPassword,
                                            const QString &confirmation, const PasswordCheck &check);
ProtectionDecision decisionAfterRemoveQuestion(MessageAnswer answer);
