/*
 * Decides what a right click on one of the main window's picture buttons starts. run looks up the
 * command's keyword and reads that keyword's note from the store. If the note holds a command
 * line, startCommandLine splits it and starts it; otherwise startDefault takes the command's fixed
 * default. All starting and opening goes through the CommandLauncher, so this class only decides
 * what to start.
 */
#include "ui/workflow/secondarycommands.h"

#include "core/seams/commandlauncher.h"
#include "core/store/notestore.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Maps a command to the keyword whose note may replace its default. NoteContent has no keyword and
// gets an empty string, which run takes to mean the default.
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

SecondaryCommands::SecondaryCommands(const NoteStore &store, CommandLauncher &launcher,
                                     const QString &dataDirectory)
    : m_store(store), m_launcher(launcher), m_dataDirectory(dataDirectory)
{
}

void SecondaryCommands::startCommandLine(const QString &commandLine) const
{
    // splitCommand keeps quoted text together, so vim "my notes.txt" gives the program vim and the
    // single argument my notes.txt. A blank or whitespace-only line gives an empty list, and
    // nothing starts.
    QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty())
        return;
    const QString program = words.takeFirst();
    m_launcher.startDetached(program, words);
}

void SecondaryCommands::startDefault(SecondaryCommand command) const
{
    switch (command) {
    case SecondaryCommand::Minimize:
        m_launcher.startDetached(QStringLiteral("xdg-screensaver"), {QStringLiteral("activate")});
        break;
    case SecondaryCommand::Options:
        // An empty result means none of the listed settings programs was found, and then nothing
        // starts.
        if (const QString settings = m_launcher.findProgram({QStringLiteral("gnome-control-center"),
                                                             QStringLiteral("systemsettings"),
                                                             QStringLiteral("xfce4-settings-manager")});
            !settings.isEmpty())
            m_launcher.startDetached(settings, {});
        break;
    case SecondaryCommand::Help:
        m_launcher.openPath(QDir::homePath());
        break;
    case SecondaryCommand::About:
        m_launcher.openPath(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
        break;
    case SecondaryCommand::NoteContent:
        m_launcher.openPath(m_dataDirectory);
        break;
    }
}

void SecondaryCommands::run(SecondaryCommand command) const
{
    const QString keyword = keywordOf(command);
    // The store is asked only when there is a keyword. A note with no command text falls through
    // to the default, as a missing keyword does.
    const QString commandLine = keyword.isEmpty() ? QString() : m_store.ReadKeyword(keyword);
    if (commandLine.isEmpty())
        startDefault(command);
    else
        startCommandLine(commandLine);
}
