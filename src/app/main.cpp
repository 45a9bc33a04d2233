#include "app/commandline.h"
#include "app/displaycheck.h"
#include "app/quillboxapplication.h"
#include "app/translations.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <optional>

int main(int argc, char *argv[])
{
    // The whole command line is checked before the window system starts: help, version and a wrong
    // command line are answered on a plain console too, where no display is there to open.
    const CommandLineOutcome outcome = parseCommandLine(argumentsOf(argc, argv));
    if (!outcome.run)
        return printCommandLineAnswer(outcome);
    const QString platform =
        outcome.run->platform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : outcome.run->platform;
    if (const QString reason = missingDisplayReason(platform, qEnvironmentVariable("DISPLAY"),
                                                    qEnvironmentVariable("WAYLAND_DISPLAY"));
        !reason.isEmpty()) {
        std::fprintf(stderr, "quillbox: %s\n", qUtf8Printable(reason));
        return 1;
    }
    std::optional<PlatformFailureExit> platformFailure(std::in_place);
    QApplication app(argc, argv);
    platformFailure.reset();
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
