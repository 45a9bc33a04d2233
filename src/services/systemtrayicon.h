/*
 * Declares the TrayIcon implementation that holds its QSystemTrayIcon by value, so the tray icon
 * is created and destroyed together with this object.
 */
#pragma once

#include "core/seams/trayicon.h"

#include <QSystemTrayIcon>

class SystemTrayIcon final : public TrayIcon
{
    Q_OBJECT
public:
    explicit SystemTrayIcon(const QIcon &icon, QObject *parent = nullptr);

    bool isAvailable() const override;
    void show(const QString &toolTip) override;
    void hide() override;
    bool isShown() const override;
    void setWindowInTaskbar(quintptr windowId, bool inTaskbar) override;
    void setWindowShowsMinimized(quintptr windowId, bool minimized) override;

private:
    QSystemTrayIcon m_icon;
};
