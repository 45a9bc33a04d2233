/*
 * Builds hide mode from the window's parts. It creates the canvas and gives it to the form, then
 * builds the animation player with what the animations read, the driver with hooks into the
 * window, and the title scan. The hooks and the animation context hold references to the objects
 * in Parts, so those objects must outlive this one. The end of loading calls startWithWindow(),
 * which starts the scan and, when asked, hides the notes through a queued call.
 */
#include "ui/hide/hidemode.h"

#include "core/hooks/callifset.h"
#include "core/settings/settings.h"
#include "core/store/notestore.h"
#include "ui/forms/form1.h"
#include "ui/hide/hidecanvas.h"
#include "ui/motion/motion.h"
#include "ui/skin/picturebutton.h"
#include "ui/skin/skin.h"
#include "ui/sound/eventsounds.h"

#include <QTimer>

namespace {

AnimationContext animationContext(const HideMode::Parts &parts)
{
    const Skin &skin = parts.skin;
    const NoteStore &store = parts.store;
    // The emblem is read once here; the still pictures are fetched from the skin each time an
    // animation asks for one.
    return AnimationContext{[&store](const QString &keyword) { return store.ReadKeyword(keyword); },
                            parts.random,
                            parts.clock,
                            skin.picture(SkinPicture::Emblem),
                            [&skin] { return skin.picture(SkinPicture::StillPicture); },
                            [&skin] { return skin.picture(SkinPicture::StillPicture2); },
                            AnimationPacing{}};
}

} // namespace

// The initializers follow the member order, and each needs the one before it: the player draws on
// m_canvas and the driver plays through m_player.
HideMode::HideMode(Parts parts)
    : m_parts(parts), m_canvas(new HideCanvas), m_player(*m_canvas, animationContext(m_parts)),
      m_driver(m_player, m_parts.random, windowHooks()),
      m_scan(*m_parts.form.controls().scan1, m_parts.random)
{
    m_parts.form.setHideCanvas(m_canvas);
}

HideModeHooks HideMode::windowHooks()
{
    // These are references to the parts' objects, so each hook calls the object itself when it
    // runs.
    const NoteStore &store = m_parts.store;
    const Settings &settings = m_parts.settings;
    EventSounds &sounds = m_parts.sounds;
    Form1 &form = m_parts.form;
    HideModeHooks hooks;
    hooks.readKeyword = [&store](const QString &keyword) { return store.ReadKeyword(keyword); };
    hooks.hideAnimationEnabled = [&settings] { return settings.hide_ani; };
    hooks.playSoundEvent = [&sounds](SoundEvent event) { sounds.playSoundEvent(event); };
    hooks.setBusyPointer = [&form](bool busy) {
        if (busy)
            form.setCursor(Qt::WaitCursor);
        else
            form.unsetCursor();
    };
    Motion &motion = m_parts.motion;
    hooks.enableMainButtons = [&motion](bool enabled) { motion.enableMainButtons(enabled); };
    hooks.stashNoteArea = [&motion] { motion.stashNoteArea(); };
    hooks.restoreNoteArea = [&motion] { motion.restoreNoteArea(); };
    hooks.pause = [&motion](int ms) { motion.pause(ms); };
    // Exactly one of bt_hide and bt_view shows, and listeners hear of the change.
    hooks.showViewButton = [this, &form](bool hidden) {
        const Form1Controls &c = form.controls();
        c.bt_hide->setVisible(!hidden);
        c.bt_view->setVisible(hidden);
        Q_EMIT notesHiddenChanged(hidden);
    };
    hooks.openPanel = [this](PanelMode panel) { callIfSet(m_parts.openPanel, panel); };
    return hooks;
}

void HideMode::wipe()
{
    m_player.wipe();
    m_parts.form.update();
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
    m_parts.motion.saveNoteAreaVisibility();
    m_driver.presetNotesHidden();
    m_driver.HideNotes();
}
