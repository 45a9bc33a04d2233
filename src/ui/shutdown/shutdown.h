#pragma once

#include <QObject>

#include <functional>

class EventSounds;
class Form1;
class MessageBoxes;
class NoteStore;
class ProgramEnding;
class SettingsFileWriter;
class TrayIcon;
class NoteAreaState;

// How the program ends. CloseProgram is the program's own exit: it asks before throwing away an open
// options panel or editor, stores the settings and lets the window collapse in its closing colour.
// The end of the desktop session takes the quiet path instead: the settings are stored and the tray
// icon removed without a question, since nothing can keep the session from ending.
class Shutdown final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Shutdown)

public:
    struct Parts
    {
        Form1 &form;
        // Its open panel and pending action decide the questions; its busy flag the end button.
        const NoteAreaState &noteArea;
        // The keyword note "end" names the closing colour.
        const NoteStore &store;
        EventSounds &sounds;
        SettingsFileWriter &settingsWriter;
        MessageBoxes &messageBoxes;
        TrayIcon &trayIcon;
        // Set once the program ends, so that no wait holds up the end.
        ProgramEnding &ending;
        // Drops the copy of the content box that the note workflow keeps for its Cancel.
        std::function<void()> clearContentBackup;
        // The user chose to close with the editor open: what was typed in it is let go.
        std::function<void()> discardDraft;
    };

    // Wires the session's end; the program wires the window's commands.
    explicit Shutdown(Parts parts);

    // The shutdown operation. False when the user chose to go on (or a shutdown already runs).
    bool CloseProgram();
    // bt_end's click: nothing while a note-area action runs.
    void endClicked();
    // The exit command (the emblem's double click, the title menu's Close, its key).
    void exitCommand();

    // The session manager asks the program to save its state: the settings file is written.
    void commitSessionData();
    // The application is quitting without CloseProgram (the session ended): the tray icon goes, the
    // settings are stored, every wait ends.
    void unload();
    // A termination signal (logout without a session manager, system shutdown, kill) ends the
    // program as the session's end does, then leaves every event loop.
    void endBySignal();

    bool hasEnded() const { return m_ended; }

private:
    bool userAgreesToClose();
    void storeSettings();
    void hideEveryControl();
    void collapseWindow(int colour);
    void moveWindowThrough(const QList<QRect> &stepsInTwips);
    void wait(int milliseconds);
    void end();

    Parts m_parts;
    bool m_running = false;
    bool m_ended = false;
};
