#pragma once

#include "core/files/safefile.h"
#include "core/workflow/protectiondecision.h"
#include "core/workflow/protectionform.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class EventSounds;
class Form1;
class LockForm;
class MessageBoxes;
class NoteContentBox;
class NoteStore;
class SettingsFileWriter;
class Skin;
struct ConflictCopy;
struct ProtectionResult;
struct Settings;

// The protection dialog: opens LockForm in the form the selected note calls for (lock, unlock or
// password change) or as the subject search, carries out its OK and Cancel, and applies the decided
// change through the note store. A change whose note file cannot be written is reported and leaves
// the note as it was, with the dialog still open.
class ProtectionDialog final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProtectionDialog)

public:
    struct Parts
    {
        Form1 &mainWindow;
        const Skin &skin;
        NoteStore &store;
        // The note's text is shown and taken through the note area's content box.
        NoteContentBox &contentBox;
        Settings &settings;
        SettingsFileWriter &settingsWriter;
        EventSounds &sounds;
        MessageBoxes &messageBoxes;
        // A change found the note's file changed by another program and kept its result as a note of
        // its own.
        std::function<void(const ConflictCopy &)> conflictCopyShown;
    };

    explicit ProtectionDialog(Parts parts);
    ~ProtectionDialog() override;

    // The Lock button's dialog for the selected note; returns once it has closed. Does nothing
    // without a selected note or while the dialog is already open.
    void openProtectionDialog();
    // The subject search; a match becomes the selected row of List1 once the dialog has closed.
    void openSearch();

    // The last text searched for in this run, offered by the next search.
    const QString &LastSearchText() const { return m_lastSearchText; }
    bool isOpen() const { return m_dialog != nullptr; }

private:
    // The box to focus when OK keeps the dialog open; empty when it closes.
    using StayOpen = std::optional<int>;

    void run(ProtectionForm form);
    void ok();
    void cancel();
    StayOpen okSteps();
    StayOpen searchOk();
    StayOpen carryOut(ProtectionDecision decision);
    WriteResult apply(ProtectionChange change, const QString &password);
    WriteResult showIfWritten(const ProtectionResult &result);
    void close();
    bool checkPassword(const QString &password) const;

    Parts m_parts;
    QString m_lastSearchText;
    LockForm *m_dialog = nullptr;
    ProtectionForm m_form = ProtectionForm::Lock;
    int m_note = 0;
    int m_foundRow = -1;
};
