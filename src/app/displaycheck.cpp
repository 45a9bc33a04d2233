/*
 * Guards against a window system that cannot start, in two stages. missingDisplayReason predicts
 * from environment values, before any application object exists, that no display can be reached.
 * PlatformFailureExit covers the start itself by installing a message handler that turns Qt's
 * fatal message into one explanatory sentence and exit code 1. The handler it replaces is kept in
 * a file-scope variable, which the destructor puts back.
 */
#include "app/displaycheck.h"

#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler previousHandler = nullptr;

void exitOnFatal(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (previousHandler)
            previousHandler(type, context, message);
        return;
    }
    std::fprintf(stderr,
                 "quillbox: no window can open: the window system did not start (DISPLAY is \"%s\", "
                 "WAYLAND_DISPLAY is \"%s\").\n%s\n",
                 qgetenv("DISPLAY").constData(), qgetenv("WAYLAND_DISPLAY").constData(),
                 qUtf8Printable(message));
    std::fflush(stderr);
    // _Exit ends the process at once, without Qt's abort and without running atexit handlers or
    // static destructors. That is why stderr is flushed by hand just before.
    std::_Exit(1);
}

} // namespace

QString missingDisplayReason(const QString &platform, const QString &x11Display,
                             const QString &waylandDisplay)
{
    const QString hint = QStringLiteral(" Start Quillbox in a desktop session, or name a display.");
    if (platform.isEmpty()) {
        if (x11Display.isEmpty() && waylandDisplay.isEmpty())
            return QStringLiteral("no display to open a window on: neither DISPLAY (X11) nor WAYLAND_DISPLAY "
                                  "(Wayland) is set.") +
                   hint;
        return {};
    }
    // Only a choice of X11 alone is known to fail without DISPLAY; any other platform (Wayland with
    // its default socket, offscreen) is left to try.
    const QStringList names = platform.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Only the part of each entry before ':' counts. "xcb:foo" is xcb, while "wayland;xcb" is not
    // X11 only. A string made only of ';' gives no names, and all_of then yields true.
    const bool x11Only = std::all_of(names.cbegin(), names.cend(), [](const QString &name) {
        return name.section(QLatin1Char(':'), 0, 0) == QLatin1String("xcb");
    });
    if (x11Only && x11Display.isEmpty())
        return QStringLiteral("no display to open a window on: the X11 platform is chosen and DISPLAY is not "
                              "set.") +
               hint;
    return {};
}

PlatformFailureExit::PlatformFailureExit()
{
    previousHandler = qInstallMessageHandler(exitOnFatal);
}

PlatformFailureExit::~PlatformFailureExit()
{
    qInstallMessageHandler(previousHandler);
}
