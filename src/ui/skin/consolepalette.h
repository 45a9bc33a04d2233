#pragma once

#include <QColor>

// A colour of the standard 16-colour console palette, 0 black to 15 white; other indexes give black.
QColor consoleColour(int index);
