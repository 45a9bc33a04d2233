#pragma once

#include "core/seams/trayicon.h"

#include <QObject>
#include <QString>

class EventSounds;
class Form1;
struct Settings;

// Minimizing and the notification-area icon. The Minimize command (bt_min, the title menu's
// "&Minimize", Alt+M, a double click on the icon) plays its sound and minimizes the window, or hides
// it while the icon stands in the tray. The icon's left press and right click bring the front window
// back; the window leaves the taskbar while the icon is there, set again at every show. Where the desktop has
// no tray, the window only ever minimizes, so that it can always be reached.
class MinimizeAndTray final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MinimizeAndTray)

public:
    struct Parts
    {
        Form1 &form;
        // Gives min_tray.
        const Settings &settings;
        EventSounds &sounds;
        TrayIcon &trayIcon;
        // Names this copy in the icon's tip.
        const QString &dataDirectory;
    };

    explicit MinimizeAndTray(Parts parts);
    ~MinimizeAndTray() override;

    void minimizeClick();
    void AddTrayIcon();
    void RemoveTrayIcon();
    bool trayIconShown() const;
    // Whether the desktop has a tray to put the icon in.
    bool trayAvailable() const;
    // A mouse message of the icon; one that comes while another is handled is ignored.
    void trayMessage(TrayMessage message);

    // Shows the window at start: normally and focused; with min_start minimized and without the
    // focus, or not at all when the tray icon stands for it.
    void showAtStart(bool minStart);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setInTaskbar(bool inTaskbar);

    Parts m_parts;
    bool m_handlingTrayMessage = false;
};
