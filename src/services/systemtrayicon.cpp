/*
 * Adapts QSystemTrayIcon to the TrayIcon seam. The constructor turns Qt's activation reasons into
 * TrayMessage values and re-emits them as activated. Showing and hiding pass straight to the owned
 * icon, and the two window calls forward the native window id to the X11 helpers, which do nothing
 * when Qt has no X11 connection.
 */
#include "services/systemtrayicon.h"

#include "services/x11taskbar.h"

SystemTrayIcon::SystemTrayIcon(const QIcon &icon, QObject *parent) : TrayIcon(parent), m_icon(icon)
{
    // Only Trigger, DoubleClick and Context are mapped; any other reason, such as a middle click,
    // emits nothing.
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        switch (reason) {
        case QSystemTrayIcon::Trigger:
            Q_EMIT activated(TrayMessage::LeftPress);
            break;
        case QSystemTrayIcon::DoubleClick:
            Q_EMIT activated(TrayMessage::DoubleClick);
            break;
        case QSystemTrayIcon::Context:
            Q_EMIT activated(TrayMessage::RightClick);
            break;
        default:
            break;
        }
    });
}

bool SystemTrayIcon::isAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTrayIcon::show(const QString &toolTip)
{
    m_icon.setToolTip(toolTip);
    m_icon.show();
}

void SystemTrayIcon::hide()
{
    m_icon.hide();
}

bool SystemTrayIcon::isShown() const
{
    return m_icon.isVisible();
}

void SystemTrayIcon::setWindowInTaskbar(quintptr windowId, bool inTaskbar)
{
    setX11SkipTaskbar(windowId, !inTaskbar);
}

void SystemTrayIcon::setWindowShowsMinimized(quintptr windowId, bool minimized)
{
    setX11InitialState(windowId, minimized);
}
