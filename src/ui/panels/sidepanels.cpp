#include "ui/panels/sidepanels.h"

#include "core/workflow/noteareastate.h"
#include "ui/forms/form1.h"
#include "ui/hide/hidemode.h"
#include "ui/motion/motion.h"
#include "ui/skin/picturebutton.h"
#include "ui/sound/eventsounds.h"

namespace {

SoundEvent soundOf(PanelMode mode)
{
    switch (mode) {
    case PanelMode::QuickHelp:
        return SoundEvent::Help;
    case PanelMode::About:
        return SoundEvent::About;
    case PanelMode::Options:
    case PanelMode::Notes:
        break;
    }
    return SoundEvent::Option;
}

} // namespace

SidePanels::SidePanels(Form1 &form, Motion &motion, NoteAreaTransitions &transitions,
                       const NoteAreaState &noteArea, EventSounds &sounds, HideMode &hideMode,
                       OptionsPanel::Parts options)
    : m_form(form), m_mainMotion(motion), m_noteArea(noteArea), m_sounds(sounds), m_hideMode(hideMode),
      m_motion(motion, transitions), m_options(form, m_motion, options), m_text(form, m_motion)
{
    const Form1Controls &c = form.controls();
    const std::pair<PictureButton *, PanelMode> buttons[] = {
        {c.bt_op, PanelMode::Options}, {c.bt_help, PanelMode::QuickHelp}, {c.bt_about, PanelMode::About}};
    for (const auto &[button, mode] : buttons)
        connect(button, &PictureButton::clicked, this, [this, mode = mode] { panelButtonClicked(mode); });

    HideModeDriver &hide = hideMode.driver();
    hideMode.setOpenPanelHook([this](PanelMode panel) { openPanel(panel); });
    m_motion.setClosedHook([&hide] {
        if (hide.notesHidden())
            hide.RunHideAnimation();
    });
}

void SidePanels::panelButtonClicked(PanelMode mode)
{
    if (m_noteArea.busy())
        return;
    m_form.setCursor(Qt::WaitCursor);
    m_mainMotion.enableMainButtons(false);
    m_sounds.playSoundEvent(soundOf(mode));
    HideModeDriver &hide = m_hideMode.driver();
    if (hide.notesHidden())
        hide.LeaveHideAnimation(mode);
    else
        openPanel(mode);
    m_form.unsetCursor();
}

void SidePanels::openPanel(PanelMode mode)
{
    switch (mode) {
    case PanelMode::Options:
        m_options.openOptionsPanel();
        break;
    case PanelMode::QuickHelp:
        m_text.openHelpPanel();
        break;
    case PanelMode::About:
        m_text.openAboutPanel();
        break;
    case PanelMode::Notes:
        break;
    }
}
