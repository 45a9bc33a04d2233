#pragma once

#include <array>

struct Settings;

// The choices of the options panel's check boxes, in the order of the boxes: each index stands for
// one setting.
enum class OptionBox
{
    Animation = 0,        // ani_on
    HideAnimation = 1,    // hide_ani
    HideAtStart = 2,      // hide_start
    MinimizeToTray = 3,   // min_tray
    MinimizedAtStart = 4, // min_start
    Sound = 5,            // sound_on
    FullScreen = 6,       // full_screen
    DragBackground = 7,   // drag_background
    LastLocation = 8,     // last_location
};

inline constexpr int OptionBoxCount = 9;

struct OptionChoices
{
    std::array<bool, OptionBoxCount> boxes{};
    int dateMode = 0;

    bool box(OptionBox which) const { return boxes[std::size_t(which)]; }
    bool operator==(const OptionChoices &) const = default;
};

// The choices as the settings hold them now.
OptionChoices optionChoicesOf(const Settings &settings);
// The settings take the choices.
void applyOptionChoices(const OptionChoices &choices, Settings &settings);
