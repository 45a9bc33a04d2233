#pragma once

// The options every skinned window follows, shared by the main window and the dialogs it opens.
// The main window owns the one instance; the program fills it from the settings after reading them.
struct FrameOptions
{
    bool border = true;         // the thin border lines are shown
    bool dragBackground = true; // windows move when dragged by their background
    bool animation = true;      // motion effects, such as a dialog unrolling as it opens
};
