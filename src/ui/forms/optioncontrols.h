#pragma once

#include "core/settings/optionchoices.h"

#include <array>

class Form1;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The controls of the options panel inside the main window's three option frames.
struct OptionControls
{
    std::array<QCheckBox *, OptionBoxCount> op_check{};
    QPushButton *Command3 = nullptr; // "C&hange Sounds"
    std::array<QPushButton *, 3> FontCommand{};
    QPushButton *op_fontdefault = nullptr;
    static constexpr int DateChoiceCount = 7;
    std::array<QRadioButton *, DateChoiceCount> op_date{};
    QGroupBox *op_DFrame = nullptr;
    QLabel *DLabel = nullptr;
};

// Builds the options panel's controls into the form's option frames, each at its place, named
// after it (an index after an underscore: op_check_0), and lays the frames out again.
OptionControls buildOptionControls(Form1 &form);
