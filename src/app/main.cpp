#include "app/commandline.h"
#include "app/quillboxapplication.h"

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char *argv[])
{
    // --help and --version answer on a plain console too, where no window system runs.
    if (asksForHelpOrVersion(argc, argv)) {
        const QCoreApplication console(argc, argv);
        return printCommandLineAnswer(parseCommandLine(QCoreApplication::arguments()));
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quillbox"));
    // Desktops (Wayland's app id, startup notification) match the window to quillbox.desktop.
    QApplication::setDesktopFileName(QStringLiteral("quillbox"));
    // No display name: Qt would append it to every window title ("Quillbox - Lock — Quillbox"),
    // and each window already carries its own full title.
    QApplication::setApplicationVersion(QStringLiteral(QUILLBOX_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);
    return runQuillbox(app);
}
