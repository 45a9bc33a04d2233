#include "core/hide/hidemodedriver.h"

#include "core/hide/animationrunner.h"
#include "core/hide/keywordnumbers.h"

#include <utility>

namespace {

template <typename Hook, typename... Args> void call(const Hook &hook, Args &&...args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

} // namespace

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
    call(m_hooks.setBusyPointer, true);
    call(m_hooks.enableMainButtons, false);
    call(m_hooks.playSoundEvent, SoundHideNote);
    call(m_hooks.stashNoteArea);
    m_notesHidden = true;
    call(m_hooks.pause, 300);
    call(m_hooks.enableMainButtons, true);
    call(m_hooks.setBusyPointer, false);

    m_chooser.setForcedAnimation(forcedAnimationFromKeyword(
        m_hooks.readKeyword ? m_hooks.readKeyword(QStringLiteral("ani")) : QString()));
    m_viewButtonShown = true;
    call(m_hooks.showViewButton, true);
    m_hideBusy = false;
    RunHideAnimation();
}

void HideModeDriver::ViewNotes()
{
    call(m_hooks.playSoundEvent, SoundViewNote);
    call(m_hooks.enableMainButtons, false);
    LeaveHideAnimation(ShowNotes);
}

void HideModeDriver::LeaveHideAnimation(int action)
{
    if (m_runner.isRunning()) {
        m_pendingAction = action;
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
    finishHideAction(action);
}

void HideModeDriver::finishHideAction(int action)
{
    call(m_hooks.setBusyPointer, true);
    switch (action) {
    case ShowNotes:
        m_notesHidden = false;
        call(m_hooks.restoreNoteArea);
        m_viewButtonShown = false;
        call(m_hooks.showViewButton, false);
        call(m_hooks.enableMainButtons, true);
        break;
    case OpenOptions:
        call(m_hooks.openPanel, PanelMode::Options);
        break;
    case OpenQuickHelp:
        call(m_hooks.openPanel, PanelMode::QuickHelp);
        break;
    case OpenAbout:
        call(m_hooks.openPanel, PanelMode::About);
        break;
    default:
        break;
    }
    call(m_hooks.setBusyPointer, false);
}

void HideModeDriver::RunHideAnimation()
{
    if (m_runner.isRunning())
        return;
    m_pendingAction = NoAction;
    const int number = m_chooser.chooseNext(m_random, hideAnimationEnabled());
    m_stillPictureShown = false;
    if (number != AnimationChooser::NoAnimation)
        m_stillPictureShown = m_runner.run(number);
    const int action = std::exchange(m_pendingAction, NoAction);
    finishHideAction(action);
    // A leave request that came while the loop wound down for a restart wins over the restart.
    m_restartMarker = m_restartMarker == RestartMarker::RestartPending && action == NoAction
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
    call(m_hooks.playSoundEvent, SoundOkButton);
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
