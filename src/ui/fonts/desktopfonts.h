#pragma once

#include <QStringList>

// The font families the desktop offers, each once by its plain name, in the font database's order.
// The printer's faces are the same ones on this desktop.
QStringList desktopFontFamilies();
