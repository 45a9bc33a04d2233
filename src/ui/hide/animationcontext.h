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
    QPixmap emblem; // shrinks onto the targets of the target zoom
    // The still picture when no keyword note names one, and the one used when the first is missing;
    // asked for only when a still picture is shown.
    std::function<QPixmap()> stillPicture;
    std::function<QPixmap()> stillPicture2;
    AnimationPacing pacing;
};
