/*
 * Turns a side-panel button's click into an opened panel. A busy note area drops the click.
 * Otherwise the wait cursor shows, the main buttons are disabled and the panel's sound plays. The
 * panel then opens at once, or over hidden notes only after hide mode has left its animation and
 * calls openPanel.
 */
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
    // Options and Notes, and any value outside the enum, share the Option sound.
    return SoundEvent::Option;
}

} // namespace

// m_motion is declared before m_options and m_text, so it is built before both take a reference to
// it.
SidePanels::SidePanels(Parts parts)
    : m_form(parts.form), m_mainMotion(parts.motion), m_noteArea(parts.noteArea), m_sounds(parts.sounds),
      m_hideMode(parts.hideMode), m_motion(parts.motion, parts.transitions, std::move(parts.panelClosed)),
      m_options(parts.form, m_motion, std::move(parts.options)), m_text(parts.form, m_motion)
{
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
