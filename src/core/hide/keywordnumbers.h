#pragma once

#include <QString>

// The numbers that two keyword notes hold, read the forgiving way: surrounding blanks allowed, a
// fraction cut down to the integer below it, anything that is not a number ignored.

// "ani": 0 any animation, 1..17 that one; -1 when the text is no number or out of range.
int forcedAnimationFromKeyword(const QString &text);

// "stars": the element count of the star-like animations, 10..256, 47 when the text is no number.
int starCountFromKeyword(const QString &text);
