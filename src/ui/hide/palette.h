#pragma once

#include <QColor>

// Colour index 0..15 of the 16-colour console palette (0 black ... 15 white).
QColor paletteColour(int index);
QColor grayColour(int gray);
