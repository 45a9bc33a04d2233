#include "ui/hide/hidemode.h"

#include "app/program.h"
#include "ui/forms/form1.h"
#include "ui/hide/hidecanvas.h"
#include "ui/motion/motion.h"
#include "ui/skin/picturebutton.h"
#include "ui/skin/skin.h"

#include <QTimer>

namespace {

AnimationContext animationContext(Program &program)
{
    const Skin &skin = program.skin();
    return AnimationContext{[&program](const QString &keyword) { return program.ReadKeyword(keyword); },
                            program.services().random,
                            program.services().clock,
                            skin.picture(SkinPicture::Emblem),
                            skin.picture(SkinPicture::StillPicture),
                            skin.picture(SkinPicture::StillPicture2),
                            AnimationPacing{}};
}

} // namespace

HideMode::HideMode(Program &program)
    : m_program(program), m_canvas(new HideCanvas), m_player(*m_canvas, animationContext(program)),
      m_driver(m_player, program.services().random, windowHooks()),
      m_scan(*program.form().controls().scan1, program.services().random)
{
    Form1 &form = program.form();
    form.setHideCanvas(m_canvas);
    const Form1Controls &c = form.controls();
    connect(c.bt_hide, &PictureButton::clicked, this, &HideMode::hideNotes);
    connect(c.bt_view, &PictureButton::clicked, this, &HideMode::viewNotes);
    connect(c.title1, &PictureButton::clicked, this, &HideMode::requestNewAnimation);
    connect(c.title1, &PictureButton::doubleClicked, &m_scan, &TitleScan::toggle);
    program.motion().setNotesHiddenCheck([this] { return m_driver.notesHidden(); });
    // Connected after the date strip's own update, so a waiting animation starts after the strip.
    connect(&program.dateTimer(), &QTimer::timeout, this, [this] { m_driver.onDateTimerTick(); });
}

HideModeHooks HideMode::windowHooks()
{
    Program &program = m_program;
    HideModeHooks hooks;
    hooks.readKeyword = [&program](const QString &keyword) { return program.ReadKeyword(keyword); };
    hooks.hideAnimationEnabled = [&program] { return program.settings().hide_ani; };
    hooks.playSoundEvent = [&program](int event) { program.playSoundEvent(SoundEvent(event)); };
    hooks.setBusyPointer = [&program](bool busy) {
        if (busy)
            program.form().setCursor(Qt::WaitCursor);
        else
            program.form().unsetCursor();
    };
    Motion &motion = program.motion();
    hooks.enableMainButtons = [&motion](bool enabled) { motion.enableMainButtons(enabled); };
    hooks.stashNoteArea = [&motion] { motion.stashNoteArea(); };
    hooks.restoreNoteArea = [&motion] { motion.restoreNoteArea(); };
    hooks.pause = [&motion](int ms) { motion.pause(ms); };
    hooks.showViewButton = [&program](bool hidden) {
        const Form1Controls &c = program.form().controls();
        c.bt_hide->setVisible(!hidden);
        c.bt_view->setVisible(hidden);
    };
    hooks.openPanel = [this](PanelMode panel) {
        if (m_openPanel)
            m_openPanel(panel);
    };
    return hooks;
}

void HideMode::wipe()
{
    m_player.wipe();
    m_program.form().update();
}

void HideMode::startWithWindow(bool hideAtStart)
{
    m_scan.start();
    // From the event loop, so that the animation does not hold up the end of the load step.
    if (hideAtStart)
        QTimer::singleShot(0, this, &HideMode::startHidden);
}

void HideMode::startHidden()
{
    // The note area stands in its browsing state now: that is what showing the notes brings back.
    m_program.motion().saveNoteAreaVisibility();
    m_driver.presetNotesHidden();
    m_driver.hideNotes();
}
