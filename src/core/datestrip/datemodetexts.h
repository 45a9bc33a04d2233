#pragma once

#include <QString>

// The caption of the options panel's choice for a date mode, "Normal 1" to "Random digits".
QString dateModeCaption(int dateMode);

// The description the options panel shows for a date mode; for the date modes it ends with an
// example, after two line feeds. An unknown mode gives the empty text.
QString dateModeDescription(int dateMode);
