#include "services/processlauncher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

bool ProcessLauncher::startDetached(const QString &program, const QStringList &arguments)
{
    return !program.isEmpty() && QProcess::startDetached(program, arguments);
}

bool ProcessLauncher::openPath(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
