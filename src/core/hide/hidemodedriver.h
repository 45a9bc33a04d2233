#pragma once

#include "core/hide/animationchooser.h"
#include "core/hide/hidemodehooks.h"

#include <QtGlobal>

#include <optional>

class AnimationRunner;
class RandomSource;

// The states of hide mode and the protocol that starts, restarts and stops its animations. An
// animation plays inside the handler that started it; a restart request only stops it, and the next
// date timer tick starts the new one from a fresh handler, so an animation never starts inside a
// running one.
class HideModeDriver final
{
public:
    enum class RestartMarker
    {
        None,
        RestartPending, // a new animation was asked for; the running one is winding down
        StartRequested, // the next date timer tick starts a new animation
    };

    HideModeDriver(AnimationRunner &runner, RandomSource &random, HideModeHooks hooks);
    Q_DISABLE_COPY_MOVE(HideModeDriver)

    // The Click of bt_hide (F5 while the notes show, start-up with hidden notes).
    void HideNotes();
    // The Click of bt_view (Esc and F5 while hidden).
    void ViewNotes();
    // Ends hide animation for what the note area shows next, the notes or a side panel: at once when
    // nothing plays, else after the running animation's current frame.
    void LeaveHideAnimation(PanelMode next);
    // Chooses and plays one animation; returns when it has been stopped.
    void RunHideAnimation();
    // The Click of title1 and F6: a new animation, at random.
    void RequestNewAnimation();
    // F7: the animation after the current one.
    void cycleToNextAnimation();
    // Call on every tick of tdate_timer, after the date strip.
    void onDateTimerTick();
    // Start-up with hide_start: marks the notes hidden before HideNotes(), so the note area keeps
    // the browsing state the window preset.
    void presetNotesHidden() { m_notesHidden = true; }

    bool notesHidden() const { return m_notesHidden; }
    bool viewButtonShown() const { return m_viewButtonShown; }
    bool hideBusy() const { return m_hideBusy; }
    bool stillPictureShown() const { return m_stillPictureShown; }
    RestartMarker restartMarker() const { return m_restartMarker; }
    int currentAnimation() const { return m_chooser.currentAnimation(); }
    const AnimationChooser &chooser() const { return m_chooser; }

private:
    void finishHideAction(std::optional<PanelMode> next);
    bool hideAnimationEnabled() const;

    AnimationRunner &m_runner;
    RandomSource &m_random;
    HideModeHooks m_hooks;
    AnimationChooser m_chooser;
    bool m_notesHidden = false;
    bool m_viewButtonShown = false;
    bool m_hideBusy = false;
    bool m_stillPictureShown = false;
    std::optional<PanelMode> m_leaveTo; // asked while an animation plays
    RestartMarker m_restartMarker = RestartMarker::None;
};
