#pragma once

#include <QString>

class CommandLauncher;
class NoteStore;

// The commands that a right click on bt_min, bt_op, bt_help, bt_about and bt_content starts.
enum class SecondaryCommand
{
    Minimize,    // keyword note "minimize", else the screen saver
    Options,     // keyword note "options", else the desktop's settings application
    Help,        // keyword note "help", else the home folder in the file manager
    About,       // keyword note "about", else the desktop folder in the file manager
    NoteContent, // the data directory in the file manager
};

// Starts the commands of the right clicks. The keyword notes come from the store; the defaults
// that open a folder open it in the file manager.
class SecondaryCommands final
{
public:
    // dataDirectory ends in "/".
    SecondaryCommands(const NoteStore &store, CommandLauncher &launcher, const QString &dataDirectory);

    // Starts the command: the first content line of its keyword note, split into program and
    // arguments and started detached without a shell, else its default. A command that cannot
    // start does nothing.
    void run(SecondaryCommand command) const;

private:
    void startDefault(SecondaryCommand command) const;
    void startCommandLine(const QString &commandLine) const;

    const NoteStore &m_store;
    CommandLauncher &m_launcher;
    QString m_dataDirectory;
};
