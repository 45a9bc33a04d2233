#pragma once

#include <QString>

#include <functional>

// The main window's side of hide mode: the driver calls these at the steps where the window itself
// must act. An unset hook is skipped.
struct HideModeHooks
{
    std::function<QString(const QString &keyword)> readKeyword;
    std::function<bool()> hideAnimationEnabled; // the setting hide_ani
    std::function<void(int soundEvent)> playSoundEvent;
    std::function<void(bool busy)> setBusyPointer;
    std::function<void(bool enabled)> enableMainButtons;
    // Hides the note-area controls in waves, remembering which were visible unless the notes are
    // already marked hidden (start-up with hidden notes presets them).
    std::function<void()> stashNoteArea;
    std::function<void()> restoreNoteArea;
    std::function<void(int milliseconds)> pause;
    // true: bt_view takes the place of bt_hide; false: the other way round.
    std::function<void(bool hidden)> showViewButton;
    // 2 the options panel, 3 the quick help, 4 the about text.
    std::function<void(int action)> openPanel;
};
