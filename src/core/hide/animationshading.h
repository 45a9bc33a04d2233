#pragma once

class RandomSource;

// The grays and palette choices of the hide-mode animations. Palette colours are indexes 0..15 of
// the 16-colour console palette; grays are 0..255.

// 1..15, never black.
int randomPaletteIndex(RandomSource &random);

// An arc's gray by its phase in tenths of a radian: dimmest at 20 (the back of the ellipse), white
// from 31 on (the front).
int phaseGray(int phase);

// The second wedge of a helix level turns white one phase later than the first.
int trailingWedgeGray(int phase);

// A drifting star by its speed (twips a frame): slow stars are dimmer.
int driftStarGray(int speed);

// A warp star brightens as it leaves the centre; white from the reach on.
int warpStarGray(double distance, double reach);

// The next fill colour of the cell dissolve after `previous`: after black always a colour, after a
// colour black half of the time, never the same colour twice in a row.
int nextDissolveColour(int previous, RandomSource &random);
