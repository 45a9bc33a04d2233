#pragma once

#include "app/singleinstance.h"
#include "core/seams/services.h"
#include "core/settings/settings.h"
#include "core/sound/soundtable.h"
#include "core/store/notestore.h"
#include "core/waiting/programending.h"
#include "core/workflow/noteareastate.h"
#include "ui/sound/eventsounds.h"
#include "ui/workflow/mainkeyhandler.h"
#include "ui/workflow/noteworkflow.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <map>
#include <memory>

class DateStrip;
class FindInNotes;
class EditorSpelling;
class FontDialog;
class IniFile;
class Form1;
class HideMode;
class ListOrdering;
class Motion;
class NoteAreaTransitions;
class NoteDrafts;
class NoteListRows;
class OutsideChanges;
struct NoteDirectoryListing;
struct SettingsFileRead;
class Shutdown;
class MinimizeAndTray;
class NotePrinting;
class NoteProperties;
class ProtectionDialog;
class SecondaryCommands;
class SettingsFileWriter;
class SidePanels;
class Skin;
class SoundDialog;
class StartForm;

// The running program: builds the main window, the state its actions share and the subsystems that
// act on it, in order, and wires them together. Each subsystem is given only the parts it uses.
class Program final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Program)

public:
    Program(const QString &dataDirectory, Services services, const Skin &skin);
    ~Program() override;

    Settings &settings() { return m_settings; }
    NoteStore &store() { return m_store; }
    SoundTable &soundTable() { return m_soundTable; }
    EventSounds &sounds() { return m_sounds; }
    NoteAreaState &noteArea() { return m_noteArea; }
    Form1 &form() { return *m_form; }
    DateStrip &dateStrip() { return *m_dateStrip; }
    Motion &motion() { return *m_motion; }
    NoteListRows &noteListRows() { return *m_noteListRows; }
    ListOrdering &listOrdering() { return *m_listOrdering; }
    NoteWorkflow &noteWorkflow() { return *m_noteWorkflow; }
    OutsideChanges &outsideChanges() { return *m_outsideChanges; }
    Shutdown &shutdown() { return *m_shutdown; }
    HideMode &hideMode() { return *m_hideMode; }
    ProtectionDialog &protection() { return *m_protection; }
    MainKeyHandler &keys() { return *m_keys; }
    NoteProperties &noteProperties() { return *m_noteProperties; }
    FindInNotes &findInNotes() { return *m_findInNotes; }
    SidePanels &sidePanels() { return *m_sidePanels; }
    EditorSpelling &spelling() { return *m_spelling; }

    SettingsFileWriter &settingsWriter() { return *m_settingsWriter; }
    NoteDrafts &drafts() { return *m_drafts; }

    // The main window's load step. False when the program must end at once (another copy runs on
    // this data directory, or its settings file cannot be read).
    bool load(StartForm &splash);

    // Set once the program ends: every cooperative wait returns at once from then on.
    const ProgramEnding &ending() const { return m_ending; }

private:
    bool refuseSecondCopy();
    void playStartSound(const IniFile &settingsFile);
    bool applySettings(const NoteDirectoryListing &present, const SettingsFileRead &settingsFile);
    void applyScreenFonts();
    void fillNoteList();
    void buildDateStrip();
    // Starts the date timer for the tick the strip and hide mode want next.
    void aimDateTimer();
    // The same once the timer runs, when the mode or the notes' cover changed.
    void reaimDateTimer();
    // What the keys do that belongs to other subsystems than the window.
    std::map<KeyAction, MainKeyHandler::Hook> keyActions();
    // What OK, Cancel and the Lock button of the note area reach in other subsystems.
    NoteWorkflow::Hooks noteAreaActions();
    // The clicks of the window's buttons and its commands, each to the subsystem that carries it out.
    void wireWindowCommands();
    // The right clicks of the buttons that start commands.
    void wireSecondaryCommands();
    void buildNoteWorkflow();
    // The note area's buttons, the note list and the editor's boxes to the note workflow.
    void wireNoteArea();
    void showStartupProblem(const QString &text);
    // What the load found (unreadable and recovered notes, an open data directory), in one box; then
    // the offer of the text an earlier run left in its editor.
    void showLoadReport(const QString &report);

    QString m_dataDirectory;
    SingleInstance m_singleInstance;
    Services m_services;
    const Skin &m_skin;
    Settings m_settings;
    NoteStore m_store;
    SoundTable m_soundTable;
    EventSounds m_sounds;
    NoteAreaState m_noteArea;
    // Before every part that waits, so that it outlives them.
    ProgramEnding m_ending;
    std::unique_ptr<Form1> m_form;
    std::unique_ptr<SettingsFileWriter> m_settingsWriter;
    DateStrip *m_dateStrip = nullptr;
    QTimer m_dateTimer;
    std::unique_ptr<Motion> m_motion;
    std::unique_ptr<NoteAreaTransitions> m_transitions;
    std::unique_ptr<NoteListRows> m_noteListRows;
    std::unique_ptr<ListOrdering> m_listOrdering;
    std::unique_ptr<NoteWorkflow> m_noteWorkflow;
    std::unique_ptr<NoteDrafts> m_drafts;
    std::unique_ptr<OutsideChanges> m_outsideChanges;
    std::unique_ptr<Shutdown> m_shutdown;
    std::unique_ptr<HideMode> m_hideMode;
    std::unique_ptr<ProtectionDialog> m_protection;
    std::unique_ptr<MainKeyHandler> m_keys;
    std::unique_ptr<MinimizeAndTray> m_minimizeAndTray;
    std::unique_ptr<SecondaryCommands> m_secondaryCommands;
    std::unique_ptr<NoteProperties> m_noteProperties;
    std::unique_ptr<NotePrinting> m_notePrinting;
    std::unique_ptr<SidePanels> m_sidePanels;
    std::unique_ptr<FontDialog> m_fontDialog;
    std::unique_ptr<FindInNotes> m_findInNotes;
    std::unique_ptr<SoundDialog> m_soundDialog;
    std::unique_ptr<EditorSpelling> m_spelling;
};
