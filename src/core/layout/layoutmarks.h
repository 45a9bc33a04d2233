#pragma once

class TwipsScale;

// The places, in twips, that the note area's transitions move controls between. The normal layout
// presets them; the full-screen layout reads them back from the controls it has placed.
struct LayoutMarks
{
    int okLeft = 0;
    int okTop = 0;
    int cancelLeft = 0;
    int cancelTop = 0;
    int panelLeft = 0;
    int panelOkTop = 0;
    int panelCancelTop = 0;
    int contentTop = 0;
    int contentHeight = 0;
    int confirmContentHeight = 0;
    int areaTop = 0;
    int lowerPanelTop = 0;
    int lowerPanelHeight = 0;
    int lowerBarTop = 0;
    int sideLeft = 0;
    int opTop = 0;
    int helpTop = 0;
    int aboutTop = 0;

    bool operator==(const LayoutMarks &) const = default;
};

// Every mark at its place in the normal layout.
LayoutMarks presetLayoutMarks(const TwipsScale &scale);
