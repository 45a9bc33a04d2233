/*
 * Runs the options side panel: it fills its controls from the settings each time the panel opens,
 * keeps edits in the controls, in m_pendingFonts and in the sound table's working copy, and writes
 * them back only when the options are applied. openOptionsPanel hands loading and the frames to
 * SidePanelMotion to run once the frame box has grown. applyOptions updates the tray, settings,
 * frame options, date strip, fonts and sounds, writes the settings file and closes. Closing stops
 * sound editing and hides the frames before the frame box shrinks.
 */
#include "ui/panels/optionspanel.h"

#include "core/datestrip/datemodetexts.h"
#include "core/hooks/callifset.h"
#include "core/seams/messageboxes.h"
#include "core/settings/settings.h"
#include "core/sound/soundtable.h"
#include "ui/datestrip/datestrip.h"
#include "ui/forms/form1.h"
#include "ui/motion/sidepanelmotion.h"
#include "ui/settings/settingsfilewriter.h"
#include "ui/skin/picturebutton.h"
#include "ui/skin/textfit.h"
#include "ui/tray/minimizeandtray.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

QString optionsTitle()
{
    return QCoreApplication::translate("OptionsPanel", "Quillbox: Options");
}

PendingFont pendingFontOf(const QWidget *control)
{
    // Point sizes are rounded to whole numbers by std::nearbyint, which under the default rounding
    // mode sends halves to the even neighbour: 10.5 becomes 10, 11.5 becomes 12.
    return {control->font().family(), int(std::nearbyint(control->font().pointSizeF()))};
}

void takeFont(QWidget *control, const PendingFont &pending)
{
    QFont font = control->font();
    // An empty family name keeps the control's family; the size is set in every case.
    if (!pending.name.isEmpty())
        font.setFamily(pending.name);
    font.setPointSize(pending.size);
    control->setFont(font);
}

} // namespace

OptionsPanel::OptionsPanel(Form1 &form, SidePanelMotion &panelMotion, Parts parts)
    : m_form(form), m_panelMotion(panelMotion), m_parts(std::move(parts)),
      m_controls(buildOptionControls(form))
{
    wireControls();
}

void OptionsPanel::wireControls()
{
    for (int i = 0; i < OptionBoxCount; ++i) {
        // Each lambda captures its own index, so box i reports OptionBox(i).
        connect(m_controls.op_check[std::size_t(i)], &QCheckBox::clicked, this,
                [this, i] { boxClicked(OptionBox(i)); });
    }
    for (int i = 0; i < OptionControls::DateChoiceCount; ++i) {
        // toggled fires for the choice left and for the choice taken; only the taken one updates
        // the description.
        connect(m_controls.op_date[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool selected) {
            if (selected)
                showDateDescription(i);
        });
    }
    for (int i = 0; i < 3; ++i) {
        // Buttons 0 to 2 map to FontTarget 0 to 2, the same three slots m_pendingFonts holds.
        connect(m_controls.FontCommand[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { callIfSet(m_parts.hooks.openFontDialog, FontTarget(i), m_pendingFonts); });
    }
    connect(m_controls.op_fontdefault, &QPushButton::clicked, this,
            [this] { callIfSet(m_parts.hooks.resetFonts, m_pendingFonts); });
    connect(m_controls.Command3, &QPushButton::clicked, this,
            [this] { callIfSet(m_parts.hooks.openSoundDialog, m_parts.soundTable); });
}

bool OptionsPanel::soundEffectTicked() const
{
    return m_controls.op_check[std::size_t(OptionBox::Sound)]->isChecked();
}

void OptionsPanel::boxClicked(OptionBox box)
{
    // Sound: Command3 follows the tick. FullScreen: the restart notice only while full_screen1 is
    // set. MinimizeToTray: the no-tray notice only when the box is ticked on, no tray exists and
    // it has not been told yet.
    if (box == OptionBox::Sound)
        m_controls.Command3->setEnabled(soundEffectTicked());
    else if (box == OptionBox::FullScreen && m_parts.settings.full_screen1)
        tellFullScreenNotice();
    else if (box == OptionBox::MinimizeToTray && !m_noTrayTold && !m_parts.tray.trayAvailable() &&
             m_controls.op_check[std::size_t(OptionBox::MinimizeToTray)]->isChecked())
        tellNoTray();
}

// Without a tray the window would seem to ignore the box; said once a run, not at every tick.
void OptionsPanel::tellNoTray()
{
    m_noTrayTold = true;
    m_parts.messageBoxes.ask({optionsTitle(),
                              tr("This desktop has no notification area (system tray) to put the Quillbox "
                                 "icon in. Quillbox will minimize to the taskbar instead."),
                              MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
}

void OptionsPanel::tellFullScreenNotice()
{
    const MessageAnswer answer = m_parts.messageBoxes.ask(
        {optionsTitle(),
         tr("Change to Full Screen Mode will not take effect until you restart Quillbox program.\n\n"
            "Do you want this message to be displayed in the future?"),
         MessageIcon::Information, MessageButtons::YesNo, MessageAnswer::Yes});
    // Answering No clears full_screen1, so boxClicked shows this notice no more.
    if (answer == MessageAnswer::No)
        m_parts.settings.full_screen1 = false;
}

void OptionsPanel::openOptionsPanel()
{
    // Nothing runs before the frame box; after it grows the controls are loaded and the frames
    // shown.
    m_panelMotion.openPanel(PanelMode::Options, {{}, [this] {
                                                     load();
                                                     setFramesVisible(true);
                                                 }});
}

void OptionsPanel::showDateDescription(int dateMode)
{
    m_controls.DLabel->setText(dateModeDescription(dateMode));
    fitTexts(m_controls.op_DFrame);
}

// Ticking the boxes here runs none of their click rules.
void OptionsPanel::load()
{
    const Settings &settings = m_parts.settings;
    const OptionChoices current = optionChoicesOf(settings);
    // A stored mode out of range is clamped: below 0 picks the first choice, past the last picks
    // the last.
    const int dateMode = qBound(0, current.dateMode, OptionControls::DateChoiceCount - 1);
    m_controls.op_date[std::size_t(dateMode)]->setChecked(true);
    // Called directly because setChecked emits no toggled when that choice is already checked.
    showDateDescription(dateMode);
    for (int i = 0; i < OptionBoxCount; ++i)
        m_controls.op_check[std::size_t(i)]->setChecked(current.boxes[std::size_t(i)]);
    // Command3 follows the stored sound_on, not the box just ticked.
    m_controls.Command3->setEnabled(settings.sound_on);
    // Sound edits go to the table's working copy from here until stopEditing in the panel's
    // take-down.
    m_parts.soundTable.startEditing();
    const Form1Controls &c = m_form.controls();
    // The list and content fonts come from the controls as shown; the printing font lives only in
    // the settings.
    m_pendingFonts[std::size_t(FontTarget::NoteList)] = pendingFontOf(c.List1);
    m_pendingFonts[std::size_t(FontTarget::NoteContent)] = pendingFontOf(c.Text1);
    m_pendingFonts[std::size_t(FontTarget::Printing)] = {settings.font_name2, settings.font_size2};
}

void OptionsPanel::setFramesVisible(bool visible)
{
    const Form1Controls &c = m_form.controls();
    for (QGroupBox *frame : {c.op_screen_frame, c.op_font_frame, c.op_date_frame}) {
        frame->setVisible(visible);
        // raise keeps each frame above controls that share its place.
        frame->raise();
    }
}

OptionChoices OptionsPanel::choices() const
{
    OptionChoices chosen;
    for (int i = 0; i < OptionBoxCount; ++i)
        chosen.boxes[std::size_t(i)] = m_controls.op_check[std::size_t(i)]->isChecked();
    // If no choice is checked, dateMode keeps the value OptionChoices starts with.
    for (int i = 0; i < OptionControls::DateChoiceCount; ++i) {
        if (m_controls.op_date[std::size_t(i)]->isChecked())
            chosen.dateMode = i;
    }
    return chosen;
}

void OptionsPanel::applyOptions()
{
    Settings &settings = m_parts.settings;
    const OptionChoices chosen = choices();
    const bool trayWanted = chosen.box(OptionBox::MinimizeToTray);
    // Compared with settings.min_tray before applyOptionChoices overwrites it, so the icon is
    // added or removed only on a change.
    if (!trayWanted && settings.min_tray)
        m_parts.tray.RemoveTrayIcon();
    else if (trayWanted && !settings.min_tray)
        m_parts.tray.AddTrayIcon();

    applyOptionChoices(chosen, settings);
    FrameOptions &frame = m_form.frameOptions();
    // The frame options copy the settings after these hold the new choices.
    frame.animation = settings.ani_on;
    frame.dragBackground = settings.drag_background;

    m_parts.dateStrip.changeDateMode(chosen.dateMode);
    applyFonts();
    // A new font size changes how many rows the list shows; its height follows the upper bar again.
    m_form.fitNoteList();
    // applyWorking comes before activeFiles so the list read is the one just applied.
    m_parts.soundTable.applyWorking();
    // The settings file stores the sounds from the settings, which must follow the table.
    const QStringList active = m_parts.soundTable.activeFiles();
    // Copies only as many entries as both lists have; extra entries on either side are left alone.
    for (qsizetype i = 0; i < active.size() && i < qsizetype(settings.sound_file.size()); ++i)
        settings.sound_file[std::size_t(i)] = active[i];

    const WriteResult written = m_parts.settingsWriter.write();
    // A failed write is reported, but the panel still closes and the options already applied stay
    // in effect.
    if (!written.ok) {
        m_parts.messageBoxes.ask({optionsTitle(),
                                  tr("The settings file could not be saved:\n%1").arg(written.error),
                                  MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok});
    }
    closeOptionsPanel();
}

void OptionsPanel::applyFonts()
{
    const Form1Controls &c = m_form.controls();
    takeFont(c.List1, m_pendingFonts[std::size_t(FontTarget::NoteList)]);
    takeFont(c.Text1, m_pendingFonts[std::size_t(FontTarget::NoteContent)]);
    const PendingFont &printing = m_pendingFonts[std::size_t(FontTarget::Printing)];
    // The printing font is only stored in the settings; no control shows it.
    m_parts.settings.font_name2 = printing.name;
    m_parts.settings.font_size2 = printing.size;
}

void OptionsPanel::closeOptionsPanel()
{
    // Runs as SidePanelMotion's takeDown, before the frame box shrinks.
    m_panelMotion.closePanel(PanelMode::Options, [this] {
        m_parts.soundTable.stopEditing();
        setFramesVisible(false);
    });
}
