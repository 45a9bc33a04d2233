/*
 * Starts programs and opens files through Qt without waiting for them.
 */
#include "services/processlauncher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

bool ProcessLauncher::startDetached(const QString &program, const QStringList &arguments)
{
    // An empty program name fails without calling QProcess.
    return !program.isEmpty() && QProcess::startDetached(program, arguments);
}

bool ProcessLauncher::openPath(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString ProcessLauncher::findProgram(const QStringList &candidates) const
{
    for (const QString &candidate : candidates) {
        // The name is returned as given, not the full path found on PATH.
        if (!QStandardPaths::findExecutable(candidate).isEmpty())
            return candidate;
    }
    return {};
}
