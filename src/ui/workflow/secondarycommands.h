#pragma once

class Program;

// The commands that a right click on bt_min, bt_op, bt_help, bt_about and bt_content starts.
enum class SecondaryCommand
{
    Minimize,    // keyword note "minimize", else the screen saver
    Options,     // keyword note "options", else the desktop's settings application
    Help,        // keyword note "help", else the home folder in the file manager
    About,       // keyword note "about", else the desktop folder in the file manager
    NoteContent, // the data directory in the file manager
};

// Starts the command: the first content line of its keyword note, split into program and arguments
// and started detached without a shell, else its default. A command that cannot start does nothing.
void runSecondaryCommand(Program &program, SecondaryCommand command);
