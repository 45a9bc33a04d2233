/*
 * Decides which of the protection dialog's four forms to show, prepares its captions, limits and
 * check boxes, and maps keys to dialog actions. protectionForm picks the form from the request and
 * the note's state. protectionFormLook starts from the shared title and auto-lock check box and
 * overrides them per form. autoLockAfterClose reads that check box back when the dialog closes,
 * and protectionKeyAction judges each key before the focused control gets it.
 */
#include "core/workflow/protectionform.h"

#include <QCoreApplication>

namespace {

QString passwordCaption()
{
    return QCoreApplication::translate("ProtectionForm", "password:");
}

QString retypeCaption()
{
    return QCoreApplication::translate("ProtectionForm", "retype to confirm:");
}

} // namespace

// A search request wins over the note's state, and the unlocked flag matters only for a protected
// note: protected and unlocked gives PasswordChange.
ProtectionForm protectionForm(bool searchRequested, bool noteProtected, bool noteUnlocked)
{
    if (searchRequested)
        return ProtectionForm::Search;
    if (!noteProtected)
        return ProtectionForm::Lock;
    return noteUnlocked ? ProtectionForm::PasswordChange : ProtectionForm::Unlock;
}

ProtectionFormLook protectionFormLook(ProtectionForm form, bool autoLock, const QString &lastSearchText)
{
    // The struct's defaults (password characters, a limit of 6, a hidden and unchecked Check2)
    // hold for every form but search, which overrides them.
    ProtectionFormLook look;
    look.windowTitle = QCoreApplication::translate("ProtectionForm", "Quillbox - Lock");
    look.check1Caption = QCoreApplication::translate(
        "ProtectionForm", "&Auto pop-up this window when a locked note is selected");
    look.check1Checked = autoLock;
    switch (form) {
    case ProtectionForm::Search:
        look.accessibleName = QCoreApplication::translate("ProtectionForm", "Quillbox - Search");
        look.searchTitle = true;
        look.explanation = QCoreApplication::translate(
            "ProtectionForm", "Type a word or phrase and then click on OK.\n"
                              "Quillbox will search all notes' subject lines for the text.");
        look.check2Visible = true;
        look.check2Caption = QCoreApplication::translate("ProtectionForm", "&Search from the first note");
        look.check2Checked = true;
        // In the search form Check1 is reused for case matching and always starts unchecked, which
        // is why autoLockAfterClose ignores it there.
        look.check1Caption = QCoreApplication::translate("ProtectionForm", "&Match case");
        look.check1Checked = false;
        look.passwordCharacters = false;
        // Search text may be 32 characters long instead of the password limit of 6, and the
        // previous search text is offered again.
        look.maxLength = 32;
        look.initialText = lastSearchText;
        look.boxCaptions = {QCoreApplication::translate("ProtectionForm", "Find:")};
        break;
    case ProtectionForm::Lock:
        look.accessibleName = QCoreApplication::translate("ProtectionForm", "Quillbox - Lock");
        look.explanation = QCoreApplication::translate(
            "ProtectionForm",
            "To protect the current selected note, enter your password below.\n"
            "Your password is case sensitive, and it cannot have more than 6 characters.\n"
            "Warning: The lock/unlock processing time of a note is proportional to the size of "
            "content in that note.");
        // Two boxes, so Enter in box 0 moves on to box 1 instead of pressing OK.
        look.boxCaptions = {passwordCaption(), retypeCaption()};
        break;
    case ProtectionForm::Unlock:
        look.accessibleName = QCoreApplication::translate("ProtectionForm", "Quillbox - Unlock");
        look.explanation = QCoreApplication::translate(
            "ProtectionForm", "The current selected note is protected.\n"
                              "To unlock it, type the correct password in the box below.  Please "
                              "note, your password is case sensitive.");
        // Here Check2 chooses a permanent unlock, and it starts unchecked.
        look.check2Visible = true;
        look.check2Caption = QCoreApplication::translate("ProtectionForm", "&Unlock permanently");
        look.boxCaptions = {passwordCaption()};
        break;
    case ProtectionForm::PasswordChange:
        look.accessibleName = QCoreApplication::translate("ProtectionForm", "Quillbox - Change Password");
        look.explanation = QCoreApplication::translate(
            "ProtectionForm",
            "To change your password, please enter your old password first, then your new "
            "password.  Your new password should not exceed 6 characters. If you want to disable "
            "current password protection, please leave the new password as blank.");
        look.boxCaptions = {QCoreApplication::translate("ProtectionForm", "old password:"),
                            QCoreApplication::translate("ProtectionForm", "new password:"), retypeCaption()};
        break;
    }
    return look;
}

std::optional<bool> autoLockAfterClose(ProtectionForm form, bool check1Checked, bool autoLock)
{
    // A value comes back only when the box differs from the stored setting. For example, autoLock
    // true with the box cleared gives false, while a box left checked gives nullopt.
    if (form == ProtectionForm::Search || check1Checked == autoLock)
        return std::nullopt;
    return check1Checked;
}

ProtectionKeyAction protectionKeyAction(int key, Qt::KeyboardModifiers modifiers, ProtectionFocus focus,
                                        int shownBoxes)
{
    // Cancel keys are tested before OK keys, and both before Enter, so they act whichever control
    // has the focus.
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    if (key == Qt::Key_Escape || key == Qt::Key_F12 || (alt && (key == Qt::Key_F4 || key == Qt::Key_C)))
        return ProtectionKeyAction::Cancel;
    if (key == Qt::Key_F9 || (alt && key == Qt::Key_K))
        return ProtectionKeyAction::Ok;
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return ProtectionKeyAction::None;
    // Enter steps through the shown boxes and presses OK from the last one. With 3 boxes, Box0 and
    // Box1 give NextBox and Box2 gives Ok. With 1 box, Box0 gives Ok at once.
    switch (focus) {
    case ProtectionFocus::Box0:
        return shownBoxes > 1 ? ProtectionKeyAction::NextBox : ProtectionKeyAction::Ok;
    case ProtectionFocus::Box1:
        return shownBoxes > 2 ? ProtectionKeyAction::NextBox : ProtectionKeyAction::Ok;
    case ProtectionFocus::Box2:
    case ProtectionFocus::Check1:
    case ProtectionFocus::Check2:
        return ProtectionKeyAction::Ok;
    // Enter on any other control yields None, so the dialog takes no action for it.
    case ProtectionFocus::Other:
        break;
    }
    return ProtectionKeyAction::None;
}
