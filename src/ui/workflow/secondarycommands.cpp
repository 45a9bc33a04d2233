#include "ui/workflow/secondarycommands.h"

#include "app/program.h"
#include "core/seams/commandlauncher.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace {

void startCommandLine(CommandLauncher &launcher, const QString &commandLine)
{
    QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty())
        return;
    const QString program = words.takeFirst();
    launcher.startDetached(program, words);
}

void startDefault(Program &program, SecondaryCommand command)
{
    CommandLauncher &launcher = program.services().commandLauncher;
    switch (command) {
    case SecondaryCommand::Minimize:
        launcher.startDetached(QStringLiteral("xdg-screensaver"), {QStringLiteral("activate")});
        break;
    case SecondaryCommand::Options:
        if (const QString settings = launcher.findProgram({QStringLiteral("gnome-control-center"),
                                                           QStringLiteral("systemsettings"),
                                                           QStringLiteral("xfce4-settings-manager")});
            !settings.isEmpty())
            launcher.startDetached(settings, {});
        break;
    case SecondaryCommand::Help:
        launcher.openPath(QDir::homePath());
        break;
    case SecondaryCommand::About:
        launcher.openPath(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
        break;
    case SecondaryCommand::NoteContent:
        launcher.openPath(program.dataDirectory());
        break;
    }
}

QString keywordOf(SecondaryCommand command)
{
    switch (command) {
    case SecondaryCommand::Minimize:
        return QStringLiteral("minimize");
    case SecondaryCommand::Options:
        return QStringLiteral("options");
    case SecondaryCommand::Help:
        return QStringLiteral("help");
    case SecondaryCommand::About:
        return QStringLiteral("about");
    case SecondaryCommand::NoteContent:
        break;
    }
    return {};
}

} // namespace

void runSecondaryCommand(Program &program, SecondaryCommand command)
{
    const QString keyword = keywordOf(command);
    const QString commandLine = keyword.isEmpty() ? QString() : program.ReadKeyword(keyword);
    if (commandLine.isEmpty())
        startDefault(program, command);
    else
        startCommandLine(program.services().commandLauncher, commandLine);
}
