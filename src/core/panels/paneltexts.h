#pragma once

#include <QString>

// The text of the quick-help panel: what the program does, where it keeps its settings, and the
// keyboard shortcuts, one to a line, label and keys separated by a tab. Lines end in CR LF.
QString quickHelpText();

// The text of the about panel: the program and its version, each line ending in CR LF.
QString aboutText();
