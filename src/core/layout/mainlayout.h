#pragma once

#include "core/layout/layoutmarks.h"

#include <QRect>

class TwipsScale;

// Where every control of the main window goes, in twips. Controls inside panel1 and panel2 are
// relative to their panel; everything else is relative to the window.
struct MainLayout
{
    QSize window;
    QRect title0, title1, image1, scan1;
    QRect btShow, btOp, btHelp, btAbout, btDate, tdateHolder, btMin, btEnd;
    QRect panel1, btAdd, btEdit, btDel, image2;
    QRect panel2, btContent, btSub, btLock, btPrint;
    QRect corner1, hBar1, corner2, hBar2;
    QRect list1, text1, text2;
    QRect msgDel, msgMax, msgSelect;
    QRect btOk, btCancel;
    QRect hiddenImage;
};

// The fixed window of 633 x 425 pixels.
MainLayout normalLayout(const TwipsScale &scale);

// The maximized window on a screen of the given size in pixels: the columns stretch to its width
// and the side buttons spread over its height.
MainLayout fullScreenLayout(const TwipsScale &scale, QSize screenPixels);

// The marks as the full-screen layout reads them from its placed controls.
LayoutMarks marksFromLayout(const MainLayout &layout, const TwipsScale &scale);
