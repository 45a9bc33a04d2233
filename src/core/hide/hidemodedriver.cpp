#include "core/hide/hidemodedriver.h"

#include "core/hide/animationrunner.h"
#include "core/hide/keywordnumbers.h"
#include "core/hooks/callifset.h"

#include <utility>

HideModeDriver::HideModeDriver(AnimationRunner &runner, RandomSource &random, HideModeHooks hooks)
    : m_runner(runner), m_random(random), m_hooks(std::move(hooks))
{
}

bool HideModeDriver::hideAnimationEnabled() const
{
    return !m_hooks.hideAnimationEnabled || m_hooks.hideAnimationEnabled();
}

void HideModeDriver::HideNotes()
{
    if (m_viewButtonShown || m_hideBusy)
        return;
    m_hideBusy = true;
    callIfSet(m_hooks.setBusyPointer, true);
    callIfSet(m_hooks.enableMainButtons, false);
    callIfSet(m_hooks.playSoundEvent, SoundEvent::HideNote);
    callIfSet(m_hooks.stashNoteArea);
    m_notesHidden = true;
    callIfSet(m_hooks.pause, 300);
    callIfSet(m_hooks.enableMainButtons, true);
    callIfSet(m_hooks.setBusyPointer, false);

    m_chooser.setForcedAnimation(
        forcedAnimationFromKeyword(callIfSet(m_hooks.readKeyword, QStringLiteral("ani"))));
    m_viewButtonShown = true;
    callIfSet(m_hooks.showViewButton, true);
    m_hideBusy = false;
    RunHideAnimation();
}

void HideModeDriver::ViewNotes()
{
    callIfSet(m_hooks.playSoundEvent, SoundEvent::ViewNote);
    callIfSet(m_hooks.enableMainButtons, false);
    LeaveHideAnimation(PanelMode::Notes);
}

void HideModeDriver::LeaveHideAnimation(PanelMode next)
{
    if (m_runner.isRunning()) {
        m_leaveTo = next;
        m_runner.requestStop();
        return;
    }
    // Nothing plays: hide_ani is off, a still picture shows, or the last animation has ended and the
    // next waits for its tick. Act now, and drop that waiting start, so that the request is never
    // lost and no animation starts over the shown notes or an opened panel.
    if (m_restartMarker == RestartMarker::StartRequested)
        m_restartMarker = RestartMarker::None;
    m_stillPictureShown = false;
    m_runner.clearArea();
    finishHideAction(next);
}

void HideModeDriver::finishHideAction(std::optional<PanelMode> next)
{
    callIfSet(m_hooks.setBusyPointer, true);
    if (next == PanelMode::Notes) {
        m_notesHidden = false;
        callIfSet(m_hooks.restoreNoteArea);
        m_viewButtonShown = false;
        callIfSet(m_hooks.showViewButton, false);
        callIfSet(m_hooks.enableMainButtons, true);
    } else if (next) {
        callIfSet(m_hooks.openPanel, *next);
    }
    callIfSet(m_hooks.setBusyPointer, false);
}

void HideModeDriver::RunHideAnimation()
{
    if (m_runner.isRunning())
        return;
    m_leaveTo.reset();
    const int number = m_chooser.chooseNext(m_random, hideAnimationEnabled());
    m_stillPictureShown = false;
    if (number != AnimationChooser::NoAnimation)
        m_stillPictureShown = m_runner.run(number);
    const std::optional<PanelMode> next = std::exchange(m_leaveTo, std::nullopt);
    finishHideAction(next);
    // A leave request that came while the loop wound down for a restart wins over the restart.
    m_restartMarker = m_restartMarker == RestartMarker::RestartPending && !next
                          ? RestartMarker::StartRequested
                          : RestartMarker::None;
}

void HideModeDriver::RequestNewAnimation()
{
    if (m_restartMarker != RestartMarker::None || !m_notesHidden || !hideAnimationEnabled())
        return;
    // With no animation on show (a panel is open over the hidden notes) there is nothing to replace.
    if (!m_runner.isRunning() && !m_stillPictureShown)
        return;
    callIfSet(m_hooks.playSoundEvent, SoundEvent::OkButton);
    m_restartMarker = RestartMarker::RestartPending;
    m_runner.requestStop();
    if (m_stillPictureShown)
        m_restartMarker = RestartMarker::StartRequested;
}

void HideModeDriver::cycleToNextAnimation()
{
    m_chooser.requestCycle();
    RequestNewAnimation();
}

void HideModeDriver::onDateTimerTick()
{
    if (m_restartMarker != RestartMarker::StartRequested)
        return;
    m_restartMarker = RestartMarker::None;
    m_stillPictureShown = false;
    m_runner.clearArea();
    RunHideAnimation();
}
