#pragma once

struct CommandLineOutcome;
class QApplication;

// Runs the whole program: command line, data directory, splash, main window, event loop.
int runQuillbox(QApplication &app);

// Prints what a command line that does not run the program answers (help, version or an error)
// and returns its exit code.
int printCommandLineAnswer(const CommandLineOutcome &outcome);
