#include "app/commandline.h"
#include "app/quillboxapplication.h"
#include "app/translations.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    // The whole command line is checked before the window system starts: help, version and a wrong
    // command line are answered on a plain console too, where no display is there to open.
    const CommandLineOutcome outcome = parseCommandLine(argumentsOf(argc, argv));
    if (!outcome.run)
        return printCommandLineAnswer(outcome);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quillbox"));
    // Desktops (Wayland's app id, startup notification) match the window to quillbox.desktop.
    QApplication::setDesktopFileName(QStringLiteral("quillbox"));
    // No display name: Qt would append it to every window title ("Quillbox - Lock — Quillbox"),
    // and each window already carries its own full title.
    QApplication::setApplicationVersion(QStringLiteral(QUILLBOX_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);
    installTranslation(app, QLocale::system().uiLanguages());
    return runQuillbox(app, *outcome.run);
}
