#pragma once

#include <QString>

// Files that belong to this machine and never to the notes: the lock and the socket of a running
// copy, and the drafts of the editor. They live outside the data directory, so that a sync tool or
// a network home that carries the notes to another machine never carries them too.

// The name part that stands for one data directory in those files: a hash of its real path, so that
// two paths to the same directory (a symbolic link, "..") share it. The directory must exist.
QString dataDirectoryKey(const QString &dataDirectory);

// Where a running copy keeps its lock and socket, ending in "/": $XDG_RUNTIME_DIR; where that is
// unset, a private directory of the user under /tmp, or failing that under the state home. Made with
// mode 0700 when missing. Empty, with the reason in error, when none can be used.
QString machineRuntimeDirectory(QString *error);

// <state home>/quillbox/, ending in "/": $XDG_STATE_HOME (default ~/.local/state). Not created here.
QString machineStateDirectory();

// Creates directory and its parents, the last with mode 0700, and checks that it is a directory of
// this user (not a symbolic link), closing it to others when it is open. Returns the reason it cannot
// be used, or nothing.
QString preparePrivateDirectory(const QString &directory);
