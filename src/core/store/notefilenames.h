#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The names of note files in the data directory. This program names its notes "quil" and four letters
// or digits (quil0001). A sync tool that finds a note changed on two machines keeps one version under
// the name and the other beside it as a conflict copy: Syncthing as
// "quil0001.sync-conflict-20261214-101500-ABCDEFG", the Nextcloud client as
// "quil0001 (conflicted copy 2026-12-14 101500)". A conflict copy is a note of its own under its own
// name: renaming it would race the sync tool on the other machine. Every other name, among them the
// temporary and partial files sync tools and editors write (".syncthing.quil0001.nte.tmp",
// "quil0001.nte.~syncthing~", ".~quil0001.nte", "quil0001.nte.part", "quil0001.nte~",
// ".#quil0001.nte"), is never a note.

// "quil" and four lower-case letters or digits.
bool isOwnNoteFileBaseName(QStringView fileBaseName);

// An own name followed by one or more conflict marks.
bool isConflictCopyName(QStringView fileBaseName);

// Either of the two: a name the store lists and reads.
bool isNoteFileBaseName(QStringView fileBaseName);

// "quil" and four digits, the names this program gives its notes, or a conflict copy of such a note:
// the names of note files that join the list without a settings line.
bool isGivenNoteFileBaseName(QStringView fileBaseName);

// The file base name of a note file's name (with its ".nte"), or nothing when fileName is no note file.
std::optional<QString> noteFileBaseNameOf(QStringView fileName);
