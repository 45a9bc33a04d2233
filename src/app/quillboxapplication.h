#pragma once

class QApplication;

// Runs the whole program: command line, data directory, splash, main window, event loop.
int runQuillbox(QApplication &app);
