#include "ui/panels/sidepanels.h"

#include "app/program.h"
#include "ui/forms/form1.h"
#include "ui/hide/hidemode.h"
#include "ui/motion/motion.h"
#include "ui/skin/picturebutton.h"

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

// Hide mode's follow-up actions 2, 3 and 4 are the three panels' modes plus one.
int hideActionOf(PanelMode mode)
{
    return int(mode) + 1;
}

} // namespace

SidePanels::SidePanels(Program &program)
    : m_program(program), m_motion(program.motion(), program.transitions()), m_options(program, m_motion),
      m_text(program, m_motion)
{
    const Form1Controls &c = program.form().controls();
    const std::pair<PictureButton *, PanelMode> buttons[] = {
        {c.bt_op, PanelMode::Options}, {c.bt_help, PanelMode::QuickHelp}, {c.bt_about, PanelMode::About}};
    for (const auto &[button, mode] : buttons)
        connect(button, &PictureButton::clicked, this, [this, mode = mode] { panelButtonClicked(mode); });

    HideModeDriver &hide = program.hideMode().driver();
    program.hideMode().setOpenPanelHook([this](PanelMode panel) { openPanel(panel); });
    m_motion.setClosedHook([&hide] {
        if (hide.notesHidden())
            hide.runHideAnimation();
    });
}

void SidePanels::addWorkflowHooks(NoteWorkflow::Hooks &hooks)
{
    hooks.applyOptions = [this] { m_options.applyOptions(); };
    hooks.closeOptionsPanel = [this] { m_options.closeOptionsPanel(); };
    hooks.closeHelpPanel = [this] { m_text.closeHelpPanel(); };
    hooks.closeAboutPanel = [this] { m_text.closeAboutPanel(); };
    hooks.playOptionsOkSound = [this] {
        m_program.sounds().playOptionsPanelOkSound(m_options.soundEffectTicked());
    };
}

void SidePanels::panelButtonClicked(PanelMode mode)
{
    if (m_program.noteArea().busy)
        return;
    Form1 &form = m_program.form();
    form.setCursor(Qt::WaitCursor);
    m_program.motion().enableMainButtons(false);
    m_program.playSoundEvent(soundOf(mode));
    HideModeDriver &hide = m_program.hideMode().driver();
    if (hide.notesHidden())
        hide.leaveHideAnimation(hideActionOf(mode));
    else
        openPanel(mode);
    form.unsetCursor();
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
