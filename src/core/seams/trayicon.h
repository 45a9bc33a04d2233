#pragma once

#include <QObject>

// The mouse messages of the notification-area icon the program reacts to, by their message codes.
enum class TrayMessage
{
    LeftPress = 513,
    DoubleClick = 515,
    RightClick = 517,
};

// The notification-area icon; activated() carries its mouse messages.
class TrayIcon : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isAvailable() const = 0;
    virtual void show(const QString &toolTip) = 0;
    virtual void hide() = 0;
    virtual bool isShown() const = 0;
    // Takes the window (its native id) off the desktop's taskbar, or puts it back; the desktop
    // may ignore it.
    virtual void setWindowInTaskbar(quintptr windowId, bool inTaskbar) = 0;
    // Whether the window, hidden now, comes up minimized or normal when it is shown next.
    virtual void setWindowShowsMinimized(quintptr windowId, bool minimized) = 0;

Q_SIGNALS:
    void activated(TrayMessage message);
};
