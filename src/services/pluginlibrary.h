#pragma once

#include <QStringList>

// Printing and sound pull in large libraries (CUPS brings GnuTLS, Kerberos and Avahi) that most runs
// never use, so each lives in a small library of its own, loaded the first time it is needed. The
// libraries are looked for beside the program (its build tree), in the program's library directory
// installed relative to it, and in the directory this build put them in.

// The directories the plugin libraries are looked for in, in that order.
QStringList pluginDirectories();

// Loads the plugin library of the given name ("quillbox-printing") from the first of the directories
// that holds it and resolves its entry point; nullptr with the reason in *error when either fails.
QFunctionPointer resolvePluginEntry(const QStringList &directories, const QString &plugin, const char *entry,
                                    QString *error);
