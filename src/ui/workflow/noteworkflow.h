#pragma once

#include "core/seams/messageboxes.h"
#include "core/workflow/noteareastate.h"
#include "ui/workflow/notecontentbox.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class EventSounds;
struct NoteDraft;
class Form1;
class ListOrdering;
class Motion;
class NoteAreaTransitions;
class NoteListRows;
class NoteStore;
class SettingsFileWriter;
struct ConflictCopy;
class NoteAreaState;
struct Settings;

// The two message pictures that take the content box's place.
enum class NoteMessage
{
    NotesLimit, // `msg_max`: no more notes can be added
    SelectNote, // `msg_select`: the action needs a selected note
};

// What the note area's controls do: selecting, adding, editing and deleting notes, OK and Cancel,
// the Lock button, the message pictures, and the keys of the two text boxes. Each action plays its
// sound first, then checks its preconditions, then moves the layout and calls the note store.
class NoteWorkflow final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NoteWorkflow)

public:
    // What OK and Cancel mean while a side panel is open, and the protection dialog; wired by the
    // program from the subsystems that own them. An empty hook does nothing.
    struct Hooks
    {
        std::function<void()> openProtectionDialog;
        std::function<void()> applyOptions;
        std::function<void()> closeOptionsPanel;
        std::function<void()> closeHelpPanel;
        std::function<void()> closeAboutPanel;
        // OK in the options panel plays the sound the panel's unapplied choice gives.
        std::function<void()> playOptionsOkSound;
        // A save found the note changed by another program and kept the text as a note of its own.
        std::function<void(const ConflictCopy &)> showConflictCopy;
    };

    struct Parts
    {
        Form1 &form;
        NoteAreaState &noteArea;
        NoteStore &store;
        Settings &settings;
        SettingsFileWriter &settingsWriter;
        EventSounds &sounds;
        MessageBoxes &messageBoxes;
        Motion &motion;
        NoteAreaTransitions &transitions;
        ListOrdering &ordering;
        NoteListRows &rows;
        Hooks hooks;
    };

    explicit NoteWorkflow(Parts parts);

    // The selection's display step of the list's current row (List1's currentRowChanged).
    void SelectNote();
    // The same after the list ordering selected a row itself; readShownNoteAgain false: the note
    // selected before, now on another row after a sort or a move, is not read again while the content
    // box still shows it as it was read.
    void showSelection(bool readShownNoteAgain) { selectNote(readShownNoteAgain); }
    void Add();
    void Edit();
    void Delete();
    void lockButtonPressed();
    void Ok();
    void Cancel();
    // A double click on the list: the selection without the protection pop-up, then Edit.
    void doubleClickList();

    // Opens the editor on what an earlier run left typed in it: the edit of its note while that note is
    // still listed and can be edited, else a new note.
    void restoreDraft(const NoteDraft &draft);

    // Shows the message's picture over the content box; it blinks when it already shows.
    void ShowNoteMessage(NoteMessage message);
    void ClearNoteMessages();

    // The two questions of Cancel; true when the editor was closed.
    bool DisregardNewNote();
    bool DisregardEdit();

    // A selection's protection pop-up is waiting out the double-click time.
    bool autoLockPending() const { return m_autoLockTimer.isActive(); }
    // While held, selecting a protected note does not pop up the protection dialog (the find box
    // selects note after note as the user types); on release the note then selected gets the pop-up
    // it was held back from.
    void holdAutoLock(bool held);

    // The content box; the protection dialog shows and stores the note's text through it.
    NoteContentBox &contentBox() { return m_contentBox; }

    const QString &contentBackup() const { return m_contentBackup; }
    void clearContentBackup() { m_contentBackup.clear(); }

Q_SIGNALS:
    // The editor opened on note n (0 for a new note); it closed again by OK or Cancel.
    void editorOpened(int n);
    void editorClosed();

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void watchControls();
    void setTabStopsOff(bool off);
    void selectNote(bool readShownNoteAgain);
    void runAutoLock(int n);
    void closeEditor(const QString &text1);
    void lockBoxes(bool locked);
    void saveNewNote();
    void saveEditedNote();
    void deleteNote();
    void reopenEditorAfterFailure(PendingAction action, const QString &text);
    void writeSettingsAfterStoreStep(const QString &title);
    void tell(const QString &title, const QString &text);
    int selectedRow() const;
    NoteAreaState &state() const { return m_parts.noteArea; }

    Parts m_parts;
    NoteContentBox m_contentBox;
    QString m_contentBackup;
    bool m_autoLockSuppressed = false;
    // The protection pop-up of a selection waits for a possible double click, which cancels it.
    QTimer m_autoLockTimer;
    int m_autoLockNote = 0;
    bool m_autoLockHeld = false;
    bool m_autoLockMissed = false;
    QList<QPair<QPointer<QWidget>, Qt::FocusPolicy>> m_savedFocusPolicies;
};
