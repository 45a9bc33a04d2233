#pragma once

#include <QRect>

struct MainLayout;

struct OptionFramePlaces
{
    QRect screenFrame;
    QRect fontFrame;
    QRect dateFrame;
};

// The three option frames spread over the note area, in twips: the screen frame against the
// area's right, the font and date frames below it at the left, with even gaps between them. The
// margins never go negative, so no frame starts left of or above the note area.
OptionFramePlaces placeOptionFrames(const MainLayout &layout, QSize screenFrame, QSize fontFrame,
                                    QSize dateFrame);
