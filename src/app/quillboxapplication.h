#pragma once

struct CommandLine;
class QApplication;

// Runs the whole program on a checked command line: data directory, splash, main window, event loop.
int runQuillbox(QApplication &app, const CommandLine &commandLine);
