#pragma once

#include <QString>

// Where the notes and quillbox.ini live, always ending in "/":
// the directory given with --dir; else the program's own directory when a quillbox.ini already lies
// beside the program (a portable install); else <XDG data home>/quillbox/.
QString chooseDataDirectory(const QString &givenDirectory, const QString &programDirectory,
                            const QString &xdgDataHome);

// Creates the directory (mode 0700) when it is missing. Returns the system's reason on failure.
bool prepareDataDirectory(const QString &directory, QString *error);

QString withClosingSlash(const QString &directory);
