#pragma once

#include <QPixmap>
#include <QString>

#include <functional>

class Clock;
class RandomSource;

// How the animations are paced. Frames follow the display's refresh; a wait lasts its
// milliseconds times waitScale. Zero for both draws as fast as events allow.
struct AnimationPacing
{
    int framesPerSecond = 60;
    double waitScale = 1.0;
};

// What the animations take from the main window.
struct AnimationContext
{
    // The first content line of the keyword note, trimmed, or the empty text.
    std::function<QString(const QString &keyword)> readKeyword;
    RandomSource &random;
    Clock &clock;
    QPixmap emblem;        // shrinks onto the targets of the target zoom
    QPixmap stillPicture;  // the still picture when no keyword note names one
    QPixmap stillPicture2; // used when the first is missing
    AnimationPacing pacing;
};
