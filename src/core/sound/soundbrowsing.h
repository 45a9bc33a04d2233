#pragma once

#include <QString>
#include <QStringList>

// The places and folders of the sound file browser.

// The folder part of a path: characters are cut from the end until the text ends in '/' or is empty.
QString folderOfPath(const QString &path);

// A file of a folder: the folder with a '/' added when it has none at its end, then the name.
QString pathInFolder(const QString &folder, const QString &fileName);

// The place list, in order: the home folder, the file system's root, then the mount points of
// mounted volumes (each once, none of the system's own: /proc, /sys, /dev, /run except the removable
// media under /run/media, /snap, /boot).
QStringList browserPlaces(const QString &home, const QStringList &mountPoints);

// The place a folder lies in: the place of the list that is the longest leading part of it, at a
// folder boundary; the empty text when none is.
QString placeOfFolder(const QStringList &places, const QString &folder);
