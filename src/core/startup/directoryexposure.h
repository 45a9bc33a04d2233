#pragma once

#include <QString>

// A data directory that others may read or enter is left as the user made it: the notes themselves
// are private (mode 0600), but their names and count are not. The user is told once. The mode that
// was warned about is kept in the file quillbox.modewarned of the directory, so the warning does
// not come at every start; it comes again only when the directory's mode changes to another open
// one.

// The warning for directory (ending in "/"), or the empty text when there is none to give. Records
// that it was given.
QString takeDirectoryExposureWarning(const QString &directory);
