#pragma once

#include <QDateTime>
#include <QString>

#include <array>

// Glyph codes of the date strip: 0 to 9 are the digits, then the three marks.
inline constexpr int GlyphDot = 10;
inline constexpr int GlyphDash = 11;
inline constexpr int GlyphBlank = 12;
inline constexpr int DateGlyphCodes = 13;

inline constexpr int DateStripPositions = 10;
inline constexpr int DateModeCount = 7;
inline constexpr int ApproximateStardateMode = 5;
inline constexpr int RandomDigitsMode = 6;

// One glyph code per position, position 0 leftmost.
using DateFrame = std::array<int, DateStripPositions>;

// The mode a stored value shows: anything outside 0..6 shows as mode 0, so a mode is always valid.
int effectiveDateMode(int dateMode);

// The mode after a click on the strip: 6 is followed by 0.
int nextDateMode(int dateMode);

// The frame of the clock modes 0 to 5 for a local date and time. Mode 6 has no clock frame; it is
// drawn from the random generator (randomframe.h) and gets the mode 0 frame here.
DateFrame clockFrame(int dateMode, const QDateTime &now);

// The text a frame shows, as a screen reader reads it: "12-13.2026"; blank positions are left out.
QString dateFrameText(const DateFrame &frame);

// The units digit of a number, 0..9 for negative numbers as well, so that any clock gives valid codes.
int unitsDigit(int value);
