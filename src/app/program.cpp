/*
 * Assembles the note keeper around one Form1 window and starts it. The constructor builds the date
 * strip and note workflow first, then shutdown, hide mode, protection, keys, tray, properties,
 * printing, side panels and dialogs. Each part gets references to shared state (m_settings,
 * m_store, m_sounds, m_noteArea, m_ending) and lambdas that reach parts built later through this.
 * Button signals are connected only once every part exists. load() then runs start-up in a fixed
 * order: single-instance lock, settings read, start sound, directory scan, settings applied,
 * layout, notes loaded, tray, report, date timer, watching and hide mode.
 */
#include "app/program.h"

#include "core/datestrip/datetickpace.h"
#include "core/seams/clock.h"
#include "core/seams/messageboxes.h"
#include "core/seams/randomsource.h"
#include "core/seams/trayicon.h"
#include "core/settings/applysettings.h"
#include "core/settings/settingconversions.h"
#include "core/settings/settingsfile.h"
#include "core/startup/directoryexposure.h"
#include "core/startup/machinelocal.h"
#include "core/startup/startupreport.h"
#include "core/store/notedirectory.h"
#include "ui/datestrip/datestrip.h"
#include "ui/find/findinnotes.h"
#include "ui/fonts/desktopfonts.h"
#include "ui/fonts/fontdialog.h"
#include "ui/forms/form1.h"
#include "ui/forms/startform.h"
#include "ui/hide/hidemode.h"
#include "ui/motion/motion.h"
#include "ui/motion/noteareatransitions.h"
#include "ui/panels/sidepanels.h"
#include "ui/settings/settingsfilewriter.h"
#include "ui/shutdown/shutdown.h"
#include "ui/skin/picturebutton.h"
#include "ui/skin/skin.h"
#include "ui/sound/sounddialog.h"
#include "ui/spelling/editorspelling.h"
#include "ui/tray/minimizeandtray.h"
#include "ui/workflow/listordering.h"
#include "ui/workflow/mainkeyhandler.h"
#include "ui/workflow/notedrafts.h"
#include "ui/workflow/notelistrows.h"
#include "ui/workflow/noteprinting.h"
#include "ui/workflow/noteproperties.h"
#include "ui/workflow/noteworkflow.h"
#include "ui/workflow/outsidechanges.h"
#include "ui/workflow/protectiondialog.h"
#include "ui/workflow/secondarycommands.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

// Trims the wanted name and compares it without regard to case, so " serif " matches "Serif". The
// desktop's family list is fetched again on every call.
bool fontFamilyExists(const QString &name)
{
    const QString wanted = name.trimmed();
    const QStringList families = desktopFontFamilies();
    return std::any_of(families.cbegin(), families.cend(), [&wanted](const QString &family) {
        return family.compare(wanted, Qt::CaseInsensitive) == 0;
    });
}

// An empty family keeps the widget's current family, while the point size is always replaced.
void applyFont(QWidget *widget, const QString &family, double size)
{
    QFont font = widget->font();
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSizeF(size);
    widget->setFont(font);
}

} // namespace

// The sound player's lambda reads m_settings.sound_on at each play, so settings applied later in
// load() take effect without rewiring.
Program::Program(const QString &dataDirectory, Services services, const Skin &skin)
    : m_dataDirectory(dataDirectory), m_services(services), m_skin(skin),
      m_store(dataDirectory, services.clock, services.random),
      m_sounds(services.soundPlayer, m_soundTable, [this] { return m_settings.sound_on; }),
      m_form(std::make_unique<Form1>(skin, [this] { return m_noteArea.busy(); })),
      m_settingsWriter(std::make_unique<SettingsFileWriter>(m_settings, m_store, *m_form, dataDirectory))
{
    // These two come first because m_motion, m_noteWorkflow and m_dateStrip are taken by reference
    // or dereferenced by the parts built below.
    buildDateStrip();
    buildNoteWorkflow();
    connect(m_form.get(), &Form1::soundEventRequested, this,
            [this](SoundEvent event) { m_sounds.playSoundEvent(event); });
    connect(m_form.get(), &Form1::borderToggled, this, [this](bool on) { m_settings.border = on; });
    connect(m_form.get(), &Form1::layoutStateReset, this, [this] {
        m_noteArea.resetLayout();
        m_dateStrip->setForceDateRedraw(true);
    });
    connect(m_form.get(), &Form1::dateStripUpdateRequested, this, [this] { m_dateStrip->UpdateDateStrip(); });
    // clearContentBackup and discardDraft reach m_noteWorkflow and m_drafts only when called, and
    // buildNoteWorkflow has set both by then.
    m_shutdown = std::make_unique<Shutdown>(Shutdown::Parts{
        .form = *m_form,
        .noteArea = m_noteArea,
        .store = m_store,
        .sounds = m_sounds,
        .settingsWriter = *m_settingsWriter,
        .messageBoxes = m_services.messageBoxes,
        .trayIcon = m_services.trayIcon,
        .ending = m_ending,
        .clearContentBackup = [this] { m_noteWorkflow->clearContentBackup(); },
        .discardDraft = [this] { m_drafts->discard(); },
    });
    // openPanel refers to m_sidePanels, which is made further down in this constructor, so it can
    // only be used once construction is done.
    m_hideMode = std::make_unique<HideMode>(HideMode::Parts{
        .form = *m_form,
        .skin = m_skin,
        .settings = m_settings,
        .store = m_store,
        .sounds = m_sounds,
        .motion = *m_motion,
        .random = m_services.random,
        .clock = m_services.clock,
        .openPanel = [this](PanelMode panel) { m_sidePanels->openPanel(panel); },
    });
    // conflictCopyShown reaches m_outsideChanges, which buildNoteWorkflow has already made.
    m_protection = std::make_unique<ProtectionDialog>(ProtectionDialog::Parts{
        .mainWindow = *m_form,
        .skin = m_skin,
        .store = m_store,
        .contentBox = m_noteWorkflow->contentBox(),
        .settings = m_settings,
        .settingsWriter = *m_settingsWriter,
        .sounds = m_sounds,
        .messageBoxes = m_services.messageBoxes,
        .conflictCopyShown =
            [this](const ConflictCopy &conflict) { m_outsideChanges->showConflictCopy(conflict); },
    });
    // keyActions() captures only this. Several of its targets (m_findInNotes, m_noteProperties)
    // are made later and are reached only when a key is pressed.
    m_keys = std::make_unique<MainKeyHandler>(MainKeyHandler::Parts{
        .form = *m_form,
        .noteArea = m_noteArea,
        .launcher = m_services.commandLauncher,
        .messageBoxes = m_services.messageBoxes,
        .hooks = keyActions(),
        .notesHidden = [this] { return m_hideMode->driver().notesHidden(); },
        .manualPath = {},
    });
    m_minimizeAndTray = std::make_unique<MinimizeAndTray>(MinimizeAndTray::Parts{
        .form = *m_form,
        .settings = m_settings,
        .sounds = m_sounds,
        .trayIcon = m_services.trayIcon,
        .dataDirectory = m_dataDirectory,
    });
    m_secondaryCommands =
        std::make_unique<SecondaryCommands>(m_store, m_services.commandLauncher, dataDirectory);
    m_noteProperties = std::make_unique<NoteProperties>(NoteProperties::Parts{
        .mainWindow = *m_form,
        .skin = m_skin,
        .store = m_store,
        .noteArea = m_noteArea,
        .sounds = m_sounds,
    });
    m_notePrinting = std::make_unique<NotePrinting>(NotePrinting::Parts{
        .form = *m_form,
        .store = m_store,
        .settings = m_settings,
        .workflow = *m_noteWorkflow,
        .sounds = m_sounds,
        .messageBoxes = m_services.messageBoxes,
        .printing = m_services.printing,
        .clock = m_services.clock,
    });
    // hide refers to the driver held inside m_hideMode. The panelClosed lambda captures that
    // reference, so it depends on m_hideMode living as long as the side panels.
    HideModeDriver &hide = m_hideMode->driver();
    m_sidePanels =
        std::make_unique<SidePanels>(SidePanels::Parts{
            .form = *m_form,
            .motion = *m_motion,
            .transitions = *m_transitions,
            .noteArea = m_noteArea,
            .sounds = m_sounds,
            .hideMode = *m_hideMode,
            .options =
                OptionsPanel::Parts{
                    .settings = m_settings,
                    .settingsWriter = *m_settingsWriter,
                    .soundTable = m_soundTable,
                    .messageBoxes = m_services.messageBoxes,
                    .dateStrip = *m_dateStrip,
                    .tray = *m_minimizeAndTray,
                    .hooks = {
                        .openFontDialog = [this](FontTarget target,
                                                 PendingFonts &fonts) { m_fontDialog->open(target, fonts); },
                        .resetFonts = [this](PendingFonts &fonts) { m_fontDialog->resetAll(fonts); },
                        .openSoundDialog = [this](SoundTable &sounds) { m_soundDialog->open(sounds); },
                    },
                },
            // A panel closed over hidden notes gives the hide animation back.
            .panelClosed =
                [&hide] {
                    if (hide.notesHidden())
                        hide.RunHideAnimation();
                },
        });
    // The side panels' font and sound hooks call m_fontDialog and m_soundDialog, which exist only
    // from this point on.
    m_fontDialog = std::make_unique<FontDialog>(FontDialog::Parts{
        .mainWindow = *m_form,
        .skin = m_skin,
        .settings = m_settings,
        .sounds = m_sounds,
        .messageBoxes = m_services.messageBoxes,
        .ending = m_ending,
        .fontSource = {},
    });
    m_soundDialog = std::make_unique<SoundDialog>(SoundDialog::Parts{
        .mainWindow = *m_form,
        .skin = m_skin,
        .sounds = m_sounds,
        .messageBoxes = m_services.messageBoxes,
    });
    m_findInNotes = std::make_unique<FindInNotes>(FindInNotes::Parts{
        .form = *m_form,
        .skin = m_skin,
        .noteArea = m_noteArea,
        .store = m_store,
        .workflow = *m_noteWorkflow,
        .sounds = m_sounds,
    });
    // Toggling spelling in either editor writes m_settings.spell_check, so the setting follows the
    // editors.
    m_spelling = std::make_unique<EditorSpelling>(*m_form->controls().Text1, *m_form->controls().Text2,
                                                  m_services.spelling,
                                                  [this](bool on) { m_settings.spell_check = on; });
    // The wiring runs last, once every part that a connection names has been made.
    wireWindowCommands();
    wireSecondaryCommands();
}

// Maps each key action to a call on one of the parts. The four move actions come from a table, so
// each lambda carries its own MoveDirection; for example, MoveToLast calls
// Move(MoveDirection::ToLast).
std::map<KeyAction, MainKeyHandler::Hook> Program::keyActions()
{
    std::map<KeyAction, MainKeyHandler::Hook> actions{
        {KeyAction::SubjectSearch, [this] { m_protection->openSearch(); }},
        {KeyAction::DateButton, [this] { m_dateStrip->StepDateMode(); }},
        {KeyAction::Properties, [this] { m_noteProperties->ShowNoteProperties(); }},
        {KeyAction::FindInNotes, [this] { m_findInNotes->open(); }},
        {KeyAction::ListMenu, [this] { m_listOrdering->showListMenuAtPointer(); }},
        {KeyAction::NewAnimation, [this] { m_hideMode->RequestNewAnimation(); }},
        {KeyAction::NextAnimation, [this] { m_hideMode->cycleToNextAnimation(); }},
        {KeyAction::Repaint,
         [this] {
             m_hideMode->wipe();
             m_form->repaint();
         }},
    };
    const std::pair<KeyAction, MoveDirection> moves[] = {{KeyAction::MoveUp, MoveDirection::Up},
                                                         {KeyAction::MoveDown, MoveDirection::Down},
                                                         {KeyAction::MoveToFirst, MoveDirection::ToFirst},
                                                         {KeyAction::MoveToLast, MoveDirection::ToLast}};
    for (const auto &[action, direction] : moves)
        actions[action] = [this, direction = direction] { m_listOrdering->Move(direction); };
    return actions;
}

void Program::wireWindowCommands()
{
    const Form1Controls &c = m_form->controls();
    connect(c.bt_end, &PictureButton::clicked, m_shutdown.get(), &Shutdown::endClicked);
    connect(m_form.get(), &Form1::exitRequested, m_shutdown.get(), &Shutdown::exitCommand);
    connect(m_form.get(), &Form1::closeRequested, m_shutdown.get(), &Shutdown::CloseProgram);

    HideMode *hideMode = m_hideMode.get();
    connect(c.bt_hide, &PictureButton::clicked, hideMode, &HideMode::HideNotes);
    connect(c.bt_view, &PictureButton::clicked, hideMode, &HideMode::ViewNotes);
    connect(c.title1, &PictureButton::clicked, hideMode, &HideMode::RequestNewAnimation);
    // A double click on the title toggles the title scan, while a single click asks for a new
    // animation.
    connect(c.title1, &PictureButton::doubleClicked, &hideMode->titleScan(), &TitleScan::toggle);
    // Hiding or showing the notes changes the interval that nextDateTick picks, so a running date
    // timer is re-aimed.
    connect(hideMode, &HideMode::notesHiddenChanged, this, &Program::reaimDateTimer);
    // Connected after the date strip's own update, so a waiting animation starts after the strip.
    connect(&m_dateTimer, &QTimer::timeout, hideMode, [hideMode] { hideMode->driver().onDateTimerTick(); });

    MinimizeAndTray *tray = m_minimizeAndTray.get();
    connect(c.bt_min, &PictureButton::clicked, tray, &MinimizeAndTray::minimizeClick);
    connect(m_form.get(), &Form1::minimizeRequested, tray, &MinimizeAndTray::minimizeClick);
    // Tray icon activations go to the same handler that the single-instance "show" request uses in
    // refuseSecondCopy.
    connect(&m_services.trayIcon, &TrayIcon::activated, tray, &MinimizeAndTray::trayMessage);

    connect(c.bt_content, &PictureButton::clicked, m_noteProperties.get(),
            &NoteProperties::ShowNoteProperties);
    connect(c.bt_print, &PictureButton::clicked, m_notePrinting.get(), &NotePrinting::Print);

    SidePanels *panels = m_sidePanels.get();
    // Options, help and about all go through panelButtonClicked, which receives the matching
    // PanelMode.
    const std::pair<PictureButton *, PanelMode> panelButtons[] = {
        {c.bt_op, PanelMode::Options}, {c.bt_help, PanelMode::QuickHelp}, {c.bt_about, PanelMode::About}};
    for (const auto &[button, mode] : panelButtons)
        connect(button, &PictureButton::clicked, panels,
                [panels, mode = mode] { panels->panelButtonClicked(mode); });
}

// The same picture buttons also emit secondaryClicked, which runs a separate command. bt_min, for
// example, minimizes on clicked and runs SecondaryCommand::Minimize on secondaryClicked.
void Program::wireSecondaryCommands()
{
    const Form1Controls &c = m_form->controls();
    const std::pair<PictureButton *, SecondaryCommand> buttons[] = {
        {c.bt_min, SecondaryCommand::Minimize},
        {c.bt_op, SecondaryCommand::Options},
        {c.bt_help, SecondaryCommand::Help},
        {c.bt_about, SecondaryCommand::About},
        {c.bt_content, SecondaryCommand::NoteContent}};
    for (const auto &[button, command] : buttons)
        connect(button, &PictureButton::secondaryClicked, this,
                [this, command = command] { m_secondaryCommands->run(command); });
}

// Defaulted here, where every type held by a unique_ptr member is complete.
Program::~Program() = default;

void Program::buildDateStrip()
{
    m_dateStrip =
        new DateStrip(DateStrip::glyphsOf(m_skin), m_services.clock, m_services.random, m_settings.date_mode);
    m_form->setDateStrip(m_dateStrip);
    // The strip stands beside the date button and answers the mouse as that button does.
    PictureButton *dateButton = m_form->controls().bt_date;
    connect(m_dateStrip, &DateStrip::soundEventRequested, this,
            [this](SoundEvent event) { m_sounds.playSoundEvent(event); });
    // Pressing the strip holds the main button and sinks the date button's face, moving over it
    // lights that face, and releasing lets go. The strip thus behaves as part of the date button.
    connect(m_dateStrip, &DateStrip::mousePressed, this, [this] {
        m_form->setMainButtonHeld(true);
        m_form->highlightButton(SkinButton::Date, ButtonFace::Sunk);
    });
    connect(m_dateStrip, &DateStrip::mouseMoved, this,
            [this] { m_form->highlightButton(SkinButton::Date, ButtonFace::Lit); });
    connect(m_dateStrip, &DateStrip::mouseReleased, this, [this] { m_form->setMainButtonHeld(false); });
    connect(dateButton, &PictureButton::clicked, m_dateStrip, &DateStrip::StepDateMode);
    // Each tick first sets the next, so that a tick that waits in an animation still leaves one set.
    connect(&m_dateTimer, &QTimer::timeout, this, &Program::aimDateTimer);
    connect(m_dateStrip, &DateStrip::dateModeChanged, this, &Program::reaimDateTimer);
    // Slots on one signal run in connection order. Each timeout therefore re-aims the timer, then
    // redraws the strip, and then runs the hide driver's tick connected in wireWindowCommands.
    connect(&m_dateTimer, &QTimer::timeout, m_dateStrip, &DateStrip::UpdateDateStrip);
}

// start() with a new interval restarts the timer. nextDateTick chooses that interval from the date
// mode, whether the notes are hidden, and the clock's current time.
void Program::aimDateTimer()
{
    m_dateTimer.start(
        nextDateTick(m_settings.date_mode, m_hideMode->driver().notesHidden(), m_services.clock.now()));
}

// Only a running timer is re-aimed. Until load() first calls aimDateTimer, mode or hide changes
// leave the timer stopped.
void Program::reaimDateTimer()
{
    if (m_dateTimer.isActive())
        aimDateTimer();
}

void Program::buildNoteWorkflow()
{
    // The checks are lambdas read at each use, so the animation setting and the ending state are
    // seen as they are at that moment.
    m_motion = std::make_unique<Motion>(
        *m_form, m_noteArea,
        Motion::Checks{[this] { return m_settings.ani_on; }, [this] { return m_ending.isEnding(); },
                       // Hide mode comes later; until it is there, the notes are never hidden.
                       [this] { return m_hideMode && m_hideMode->driver().notesHidden(); }});
    m_transitions = std::make_unique<NoteAreaTransitions>(*m_motion, m_services.random);
    m_noteListRows = std::make_unique<NoteListRows>(*m_form->controls().List1, m_store);
    // menuHooks reach m_noteWorkflow, m_protection and m_noteProperties, none of which is made yet
    // here. They run only from the list menu.
    m_listOrdering = std::make_unique<ListOrdering>(ListOrdering::Parts{
        .form = *m_form,
        .store = m_store,
        .settings = m_settings,
        .rows = *m_noteListRows,
        .menuHooks = {
            .edit = [this] { m_noteWorkflow->Edit(); },
            .searchSubject = [this] { m_protection->openSearch(); },
            .properties = [this] { m_noteProperties->ShowNoteProperties(); },
        },
        .selectNote =
            [this](ListOrdering::Selected selected) {
                // Only NoteChosen passes true, and every other Selected value shows no note.
                m_noteWorkflow->showSelection(selected == ListOrdering::Selected::NoteChosen);
            },
    });
    // noteAreaActions() reaches the side panels, protection and outside changes, all made after
    // this point, through this.
    m_noteWorkflow = std::make_unique<NoteWorkflow>(NoteWorkflow::Parts{
        .form = *m_form,
        .noteArea = m_noteArea,
        .store = m_store,
        .settings = m_settings,
        .settingsWriter = *m_settingsWriter,
        .sounds = m_sounds,
        .messageBoxes = m_services.messageBoxes,
        .motion = *m_motion,
        .transitions = *m_transitions,
        .ordering = *m_listOrdering,
        .rows = *m_noteListRows,
        .hooks = noteAreaActions(),
    });
    // Called before the draft connections below. On each keystroke the note area is marked edited
    // before the draft hears of the change.
    wireNoteArea();
    // The draft file lives in the machine's state directory and is tied to this data directory, so
    // each directory keeps its own draft.
    m_drafts = std::make_unique<NoteDrafts>(NoteDrafts::Parts{
        .form = *m_form,
        .store = m_store,
        .messageBoxes = m_services.messageBoxes,
        .ending = m_ending,
        .file = DraftFile(machineStateDirectory(), m_dataDirectory),
    });
    const Form1Controls &c = m_form->controls();
    connect(c.Text1, &QPlainTextEdit::textChanged, m_drafts.get(), &NoteDrafts::textTyped);
    connect(c.Text2, &QLineEdit::textChanged, m_drafts.get(), &NoteDrafts::textTyped);
    // A draft is tracked only while the editor is open, and closing the editor discards it.
    connect(m_noteWorkflow.get(), &NoteWorkflow::editorOpened, m_drafts.get(), &NoteDrafts::editorOpened);
    connect(m_noteWorkflow.get(), &NoteWorkflow::editorClosed, m_drafts.get(), &NoteDrafts::discard);
    // Shares contentBox and the list parts with the workflow, so changes made outside the program
    // show up in the same list and box.
    m_outsideChanges = std::make_unique<OutsideChanges>(OutsideChanges::Parts{
        .form = *m_form,
        .noteArea = m_noteArea,
        .store = m_store,
        .settings = m_settings,
        .ordering = *m_listOrdering,
        .rows = *m_noteListRows,
        .contentBox = m_noteWorkflow->contentBox(),
        .dataDirectory = m_dataDirectory,
    });
}

// These hooks let the note area's buttons act on parts that the workflow does not hold, such as
// the options and help panels.
NoteWorkflow::Hooks Program::noteAreaActions()
{
    // OK and Cancel of the note area act on an open side panel.
    return {
        .openProtectionDialog = [this] { m_protection->openProtectionDialog(); },
        .applyOptions = [this] { m_sidePanels->options().applyOptions(); },
        .closeOptionsPanel = [this] { m_sidePanels->options().closeOptionsPanel(); },
        .closeHelpPanel = [this] { m_sidePanels->textPanels().closeHelpPanel(); },
        .closeAboutPanel = [this] { m_sidePanels->textPanels().closeAboutPanel(); },
        .playOptionsOkSound =
            [this] { m_sounds.playOptionsPanelOkSound(m_sidePanels->options().soundEffectTicked()); },
        .showConflictCopy =
            [this](const ConflictCopy &conflict) { m_outsideChanges->showConflictCopy(conflict); },
    };
}

// Each connection uses workflow as its context object, so the markEdited lambdas are disconnected
// when the workflow is destroyed.
void Program::wireNoteArea()
{
    const Form1Controls &c = m_form->controls();
    NoteWorkflow *workflow = m_noteWorkflow.get();
    connect(c.bt_add, &PictureButton::clicked, workflow, &NoteWorkflow::Add);
    connect(c.bt_edit, &PictureButton::clicked, workflow, &NoteWorkflow::Edit);
    connect(c.bt_del, &PictureButton::clicked, workflow, &NoteWorkflow::Delete);
    connect(c.bt_lock, &PictureButton::clicked, workflow, &NoteWorkflow::lockButtonPressed);
    connect(c.bt_ok, &PictureButton::clicked, workflow, &NoteWorkflow::Ok);
    connect(c.bt_cancel, &PictureButton::clicked, workflow, &NoteWorkflow::Cancel);
    // currentRowChanged passes -1 when no row is current, as fillNoteList leaves it.
    connect(c.List1, &QListWidget::currentRowChanged, workflow, &NoteWorkflow::SelectNote);
    connect(c.List1, &QListWidget::itemDoubleClicked, workflow, &NoteWorkflow::doubleClickList);
    connect(c.Text1, &QPlainTextEdit::textChanged, workflow, [this] { m_noteArea.markEdited(); });
    connect(c.Text2, &QLineEdit::textChanged, workflow, [this] { m_noteArea.markEdited(); });
}

// Shows one OK button with a stop icon, and the answer is not used.
void Program::showStartupProblem(const QString &text)
{
    m_services.messageBoxes.ask(
        {QStringLiteral("Quillbox"), text, MessageIcon::Stop, MessageButtons::Ok, MessageAnswer::Ok});
}

// Returns true when this copy must not go on: another copy holds the directory, the lock fails, or
// no runtime directory is found.
bool Program::refuseSecondCopy()
{
    QString error;
    const QString runtimeDirectory = machineRuntimeDirectory(&error);
    // With no runtime directory no lock is tried, and the Failed outcome carries that error into
    // the message below.
    const SingleInstance::Outcome lock =
        runtimeDirectory.isEmpty() ? SingleInstance::Outcome{SingleInstance::Outcome::Status::Failed, error}
                                   : m_singleInstance.acquire(m_dataDirectory, runtimeDirectory);
    if (lock.status == SingleInstance::Outcome::Status::Acquired) {
        // A second start on the directory brings this copy forward, as a press on its tray icon does.
        connect(&m_singleInstance, &SingleInstance::showRequested, this,
                [this] { m_minimizeAndTray->trayMessage(TrayMessage::LeftPress); });
        return false;
    }
    if (lock.status == SingleInstance::Outcome::Status::HeldByAnotherCopy) {
        // The running copy is asked to come forward before this copy reports and stops.
        m_singleInstance.askRunningCopyToShow();
        showStartupProblem(tr("Quillbox program is already running.\n\nIf you want to run another copy of "
                              "Quillbox, you can start it on a separate directory with quillbox --dir "
                              "DIRECTORY."));
    } else {
        showStartupProblem(tr("Quillbox cannot use the data directory %1").arg(lock.error));
    }
    return true;
}

// Reads the raw file because m_settings is not applied yet. A missing or unreadable sound_on
// counts as off, and an empty start file name is passed on as it is.
void Program::playStartSound(const IniFile &settingsFile)
{
    const bool soundOn =
        settingBool(settingText(settingsFile, u"options", u"sound_on", QStringLiteral("False"))).value_or(false);
    const QString startFile =
        settingText(settingsFile, u"sound events", soundFileKey(SoundEvent::StartQuillbox), QString());
    m_sounds.playStartSound(soundOn, startFile);
}

// Returns false only for an unreadable settings file. The listed notes are handed to the store
// before the outcome is checked.
bool Program::applySettings(const NoteDirectoryListing &present, const SettingsFileRead &settingsFile)
{
    const Form1Controls &c = m_form->controls();
    const FontSources fonts{fontFamilyExists, fontFamilyExists, fontChoiceOf(c.List1), fontChoiceOf(c.Text1)};
    NoteCollection listed;
    const SettingsLoad load = ApplySettings(m_settings, listed, settingsFile, m_dataDirectory, fonts, &present);
    m_store.setListedNotes(listed);
    if (load.outcome == SettingsLoad::Outcome::Unreadable) {
        // Writing over it later would drop the list of notes it holds: stop before anything is lost.
        showStartupProblem(tr("The settings file %1quillbox.ini cannot be read:\n%2\n\nQuillbox stops "
                              "so that the list of your notes it holds is not lost.")
                               .arg(m_dataDirectory, load.error));
        return false;
    }
    // A file that cannot be created only warns, and start-up goes on after the box.
    if (load.outcome == SettingsLoad::Outcome::CreateFailed) {
        m_services.messageBoxes.ask({QStringLiteral("Quillbox"),
                                     tr("The settings file %1quillbox.ini cannot be created:\n%2\n\n"
                                        "Notes and options cannot be saved in this directory.")
                                         .arg(m_dataDirectory, load.error),
                                     MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok});
    }
    applyScreenFonts();
    // The sound table takes the sound file names from the settings just applied.
    m_soundTable.setActiveFiles(QStringList(m_settings.sound_file.cbegin(), m_settings.sound_file.cend()));
    // Begins the hold that load() lifts with releaseStartSoundHold once the tray and minimize
    // steps are done.
    m_sounds.holdForStartSound();
    // The frame reads its own copy of these three settings, so they are copied here after the
    // settings are applied.
    FrameOptions &frame = m_form->frameOptions();
    frame.border = m_settings.border;
    frame.dragBackground = m_settings.drag_background;
    frame.animation = m_settings.ani_on;
    return true;
}

void Program::applyScreenFonts()
{
    const Form1Controls &c = m_form->controls();
    applyFont(c.List1, m_settings.font_name, m_settings.font_size);
    applyFont(c.Text1, m_settings.font_name1, m_settings.font_size1);
}

// Setting row -1 leaves no row current, so the note area shows no note after filling.
void Program::fillNoteList()
{
    m_noteListRows->fill();
    m_form->controls().List1->setCurrentRow(-1);
}

void Program::showLoadReport(const QString &report)
{
    // Once the main window is up, so the boxes stand over it; one after the other.
    QTimer::singleShot(0, this, [this, report] {
        if (!report.isEmpty())
            m_services.messageBoxes.ask({QStringLiteral("Quillbox"), report, MessageIcon::Exclamation,
                                         MessageButtons::Ok, MessageAnswer::Ok});
        // If ending began while the report box was open, no leftover draft is offered.
        if (m_ending.isEnding())
            return;
        if (const std::optional<NoteDraft> draft = m_drafts->offerLeftDraft())
            m_noteWorkflow->restoreDraft(*draft);
    });
}

// Returns false when start-up must stop, because of a second copy or an unreadable settings file.
// The splash is stopped only on success.
bool Program::load(StartForm &splash)
{
    m_form->setWindowIcon(m_skin.programIcon());
    if (refuseSecondCopy())
        return false;
    // Seeds the random source once per start from the current time in milliseconds.
    m_services.random.seed(quint64(m_services.clock.now().toMSecsSinceEpoch()));
    // The settings file is read once: its sound settings start the start-up sound before the rest
    // is applied.
    const SettingsFileRead settingsFile = readSettingsLines(m_dataDirectory);
    playStartSound(settingsFile.values);
    // One pass over the directory serves the settings' note lines and the notes that arrived.
    const NoteDirectoryListing present = scanNoteDirectory(m_dataDirectory);
    if (!applySettings(present, settingsFile))
        return false;
    m_spelling->setChecking(m_settings.spell_check);
    // Lets pending events run between the settings step and the layout and load steps.
    QCoreApplication::processEvents();

    m_form->presetLayoutMarks();
    m_form->layoutMainWindow(
        {m_settings.full_screen, m_settings.last_location, {m_settings.last_x, m_settings.last_y}});
    // Uses the same directory listing that applySettings checked the settings' note lines against.
    const LoadOutcome loaded = m_store.loadNotes(present);
    fillNoteList();
    // Every start begins with the note lock unset.
    m_store.setNoteUnlocked(false);
    QCoreApplication::processEvents();

    if (m_settings.min_tray)
        m_minimizeAndTray->AddTrayIcon();
    m_form->drawFrameBorder();
    // Still within the start sound's hold, so that it does not cut the start sound short.
    if (m_settings.min_start)
        m_sounds.playSoundEvent(SoundEvent::Minimize);
    m_sounds.releaseStartSoundHold();
    // Shows the window, or keeps it minimized, according to min_start, after the hold on the start
    // sound has been released.
    m_minimizeAndTray->showAtStart(m_settings.min_start);
    // From now on the settings file lists the notes that arrived, so that they are told of once.
    if (!loaded.arrived.isEmpty()) {
        m_settingsWriter->write();
        // The settings file is written first, so a crash after this point does not report the same
        // arrivals again.
        m_outsideChanges->tellArrivedAtStart(int(loaded.arrived.size()));
    }
    // The report combines the loaded collection, the problems from loading and a one-time warning
    // about the directory's exposure.
    showLoadReport(
        startupReport(m_store.collection(), loaded.problems, takeDirectoryExposureWarning(m_dataDirectory)));
    splash.stop();
    // The date timer is aimed only now, so reaimDateTimer does nothing before this point. Watching
    // for outside changes and hide mode start after it.
    aimDateTimer();
    m_outsideChanges->startWatching();
    m_hideMode->startWithWindow(m_settings.hide_start);
    return true;
}
