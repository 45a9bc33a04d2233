#pragma once

#include <QList>
#include <QRect>
#include <QString>

// The closing animation of the main window: the colour it collapses in and the steps of the collapse.

// No closing animation: the program ends as soon as the settings are stored.
inline constexpr int NoClosingAnimation = -1;
inline constexpr int DefaultClosingColour = 1; // dark blue

// The closing colour from the keyword note "end": a console palette index 0..15, NoClosingAnimation
// for -1, and the dark blue default for an empty text, a text that is no number, or a number that
// rounds outside -1..15. A fraction rounds to the nearest whole number, halves to the even one.
int closingColourFromKeyword(const QString &text);

// The window's rectangles in twips as it shrinks towards its middle line, first in height (to 0.8 of
// the height per step, while more than 120 twips high), then in width (to 0.7 per step, while more
// than 50 twips wide). The starting rectangle is not included.
QList<QRect> verticalCollapseSteps(const QRect &window);
QList<QRect> horizontalCollapseSteps(const QRect &window);
