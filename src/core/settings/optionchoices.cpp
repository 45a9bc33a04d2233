/*
 * Copies the options panel's check-box choices to and from Settings through one table that pairs
 * each box with a member pointer, so reading and writing cannot drift apart. date_mode travels
 * alongside the boxes.
 */
#include "core/settings/optionchoices.h"

#include "core/settings/settings.h"

#include <utility>

namespace {

using BoxSetting = std::pair<OptionBox, bool Settings::*>;

// The array index comes from each box's enum value, not from the row order. All nine boxes have a
// row, and settings without a row, such as border, are left untouched by applyOptionChoices.
constexpr BoxSetting BoxSettings[] = {
    {OptionBox::Sound, &Settings::sound_on},
    {OptionBox::Animation, &Settings::ani_on},
    {OptionBox::FullScreen, &Settings::full_screen},
    {OptionBox::LastLocation, &Settings::last_location},
    {OptionBox::MinimizeToTray, &Settings::min_tray},
    {OptionBox::MinimizedAtStart, &Settings::min_start},
    {OptionBox::HideAnimation, &Settings::hide_ani},
    {OptionBox::HideAtStart, &Settings::hide_start},
    {OptionBox::DragBackground, &Settings::drag_background},
};

} // namespace

OptionChoices optionChoicesOf(const Settings &settings)
{
    OptionChoices choices;
    for (const auto &[box, setting] : BoxSettings)
        choices.boxes[std::size_t(box)] = settings.*setting;
    choices.dateMode = settings.date_mode;
    return choices;
}

void applyOptionChoices(const OptionChoices &choices, Settings &settings)
{
    for (const auto &[box, setting] : BoxSettings)
        settings.*setting = choices.box(box);
    settings.date_mode = choices.dateMode;
}
