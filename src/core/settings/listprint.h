#pragma once

#include <QString>

// Numbers as the settings file stores them: a space in front of a number that is not negative (a
// minus sign otherwise), the number, and one space after it: 3 is " 3 ", -5 is "-5 ".
QString listPrintNumber(int value);

// A single-precision value in the same form, as a BASIC Str$ shows it: up to 7 significant digits,
// no trailing zeros, no zero before the point ("0.5" is " .5 "), and an exponent only outside
// 1E-04 .. 9999999 ("1E+07", "1.5E-05").
QString listPrintNumber(float value);
