#pragma once

#include <QString>
#include <QStringList>
#include <QtCore/qnamespace.h>

#include <optional>

// The four uses of the protection dialog `LockForm`.
enum class ProtectionForm
{
    Lock,           // the selected note is not protected: put a password on it
    Unlock,         // protected and locked: type its password
    PasswordChange, // protected and unlocked: change or remove its password
    Search,         // a subject search was requested
};

ProtectionForm protectionForm(bool searchRequested, bool noteProtected, bool noteUnlocked);

// How the dialog is prepared for one form. Box k is `Text1(k)` with its caption `Label1(k)`; the boxes
// beyond boxCaptions.size() stay hidden.
struct ProtectionFormLook
{
    QString windowTitle;
    // What a screen reader announces: every form shares the window title, so this tells them apart.
    QString accessibleName;
    QString explanation; // `Label2`
    QStringList boxCaptions;
    bool passwordCharacters = true; // the boxes show "*"
    int maxLength = 6;
    QString initialText; // in `Text1(0)`, selected whole
    bool check2Visible = false;
    QString check2Caption;
    bool check2Checked = false;
    QString check1Caption;
    bool check1Checked = false;
    bool searchTitle = false; // `title(1)` shows the search picture of `Image1`
};

ProtectionFormLook protectionFormLook(ProtectionForm form, bool autoLock, const QString &lastSearchText);

// Whichever way the dialog closes, a changed `Check1` becomes the `auto_lock` setting (and the settings
// file is written), except in the search form, where that box means "match case". Empty: no change.
std::optional<bool> autoLockAfterClose(ProtectionForm form, bool check1Checked, bool autoLock);

// The control of the dialog that has the focus when a key arrives.
enum class ProtectionFocus
{
    Box0,
    Box1,
    Box2,
    Check1,
    Check2,
    Other,
};

enum class ProtectionKeyAction
{
    None,
    Ok,
    Cancel,
    NextBox, // move the focus to the next box; the Enter itself is discarded
};

// The dialog sees every key first. shownBoxes is how many of the boxes the form shows.
ProtectionKeyAction protectionKeyAction(int key, Qt::KeyboardModifiers modifiers, ProtectionFocus focus,
                                        int shownBoxes);
