#pragma once

#include <QString>
#include <QStringList>

// Starts another program, detached, never through a shell.
class CommandLauncher
{
public:
    virtual ~CommandLauncher() = default;
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
    // Opens a file or folder in the desktop's default application.
    virtual bool openPath(const QString &path) = 0;
    // The first of the programs that is installed (found on PATH), or the empty text.
    virtual QString findProgram(const QStringList &candidates) const = 0;
};
