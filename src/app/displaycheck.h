#pragma once

#include <QString>

// Why no window can open, told before the window system starts: neither an X11 nor a Wayland display
// is named for a platform that needs one. Empty when one may open. platform is what -platform or
// QT_QPA_PLATFORM chose (possibly a list: "wayland;xcb"), empty for Qt's own choice.
QString missingDisplayReason(const QString &platform, const QString &x11Display,
                             const QString &waylandDisplay);

// While it lives, a window system that fails to start ends the program with a sentence on stderr and
// exit code 1, where Qt would abort and leave a core dump. Made around the application object.
class PlatformFailureExit final
{
public:
    PlatformFailureExit();
    ~PlatformFailureExit();
    Q_DISABLE_COPY_MOVE(PlatformFailureExit)
};
