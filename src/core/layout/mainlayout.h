#pragma once

#include "core/layout/layoutmarks.h"
#include "core/layout/maincontrol.h"

#include <QRect>

class TwipsScale;

// Where every control of the main window goes, in twips. Controls inside panel1 and panel2 are
// relative to their panel; everything else is relative to the window.
struct MainLayout
{
    QSize window;
    // Empty for the controls the layout does not place: bt_view and bt_hide fill bt_show, and the
    // side panels place their own.
    ByMainControl<QRect> rect;
};

// The fixed window of 633 x 425 pixels.
MainLayout normalLayout(const TwipsScale &scale);

// The maximized window on a screen of the given size in pixels: the columns stretch to its width
// and the side buttons spread over its height.
MainLayout fullScreenLayout(const TwipsScale &scale, QSize screenPixels);

// The marks as the full-screen layout reads them from its placed controls.
LayoutMarks marksFromLayout(const MainLayout &layout, const TwipsScale &scale);
