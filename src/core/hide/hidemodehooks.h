#pragma once

#include "core/sound/soundevent.h"
#include "core/workflow/noteareastate.h"

#include <QString>

#include <functional>

// The main window's side of hide mode: the driver calls these at the steps where the window itself
// must act. An unset hook is skipped.
struct HideModeHooks
{
    std::function<QString(const QString &keyword)> readKeyword;
    std::function<bool()> hideAnimationEnabled; // the setting hide_ani
    std::function<void(SoundEvent event)> playSoundEvent;
    std::function<void(bool busy)> setBusyPointer;
    std::function<void(bool enabled)> enableMainButtons;
    // Hides the note-area controls in waves, remembering which were visible unless the notes are
    // already marked hidden (start-up with hidden notes presets them).
    std::function<void()> stashNoteArea;
    std::function<void()> restoreNoteArea;
    std::function<void(int milliseconds)> pause;
    // true: bt_view takes the place of bt_hide; false: the other way round.
    std::function<void(bool hidden)> showViewButton;
    // Opens the options panel, the quick help or the about text once the animation has stopped.
    std::function<void(PanelMode panel)> openPanel;
};
