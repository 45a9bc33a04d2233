#pragma once

#include "core/datestrip/dateframe.h"

class RandomSource;

struct RandomFrame
{
    DateFrame frame{};
    bool redraw = false; // whether this tick shows the new frame or keeps the old picture
};

// The random digits mode: a first draw decides whether the strip changes this time (about one draw
// in five, or always when forced), then ten draws give any glyph code, marks and blanks included.
// All eleven numbers are drawn either way, so the generator moves on at the same pace.
RandomFrame drawRandomFrame(RandomSource &random, bool forced);
