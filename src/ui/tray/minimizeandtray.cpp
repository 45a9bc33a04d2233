#include "ui/tray/minimizeandtray.h"

#include "core/seams/trayicon.h"
#include "core/settings/settings.h"
#include "ui/forms/form1.h"
#include "ui/skin/picturebutton.h"
#include "ui/sound/eventsounds.h"

#include <QEvent>
#include <QWindow>

namespace {

constexpr int TipLength = 63;

} // namespace

MinimizeAndTray::MinimizeAndTray(Parts parts) : m_parts(std::move(parts))
{
    m_parts.form.installEventFilter(this);
}

MinimizeAndTray::~MinimizeAndTray() = default;

void MinimizeAndTray::minimizeClick()
{
    m_parts.sounds.playSoundEvent(SoundEvent::Minimize);
    if (m_parts.settings.min_tray && trayIconShown())
        m_parts.form.hide();
    else
        m_parts.form.showMinimized();
}

void MinimizeAndTray::AddTrayIcon()
{
    if (!m_parts.trayIcon.isAvailable())
        return;
    m_parts.trayIcon.show((QStringLiteral("Quillbox - ") + m_parts.dataDirectory).left(TipLength));
    setInTaskbar(false);
}

void MinimizeAndTray::RemoveTrayIcon()
{
    m_parts.trayIcon.hide();
    // Without the icon, the taskbar is the way back to a minimized window.
    setInTaskbar(true);
}

bool MinimizeAndTray::trayIconShown() const
{
    return m_parts.trayIcon.isShown();
}

bool MinimizeAndTray::trayAvailable() const
{
    return m_parts.trayIcon.isAvailable();
}

void MinimizeAndTray::setInTaskbar(bool inTaskbar)
{
    m_parts.trayIcon.setWindowInTaskbar(m_parts.form.winId(), inTaskbar);
}

// The show event comes before the window is mapped: what the window manager reads then is set here.
// It drops the skip-taskbar state while the window is hidden, and the state the window last had
// from the program may not be the one it is shown in now.
bool MinimizeAndTray::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_parts.form && event->type() == QEvent::Show && !event->spontaneous()) {
        m_parts.trayIcon.setWindowShowsMinimized(m_parts.form.winId(), m_parts.form.isMinimized());
        if (trayIconShown())
            setInTaskbar(false);
    }
    return QObject::eventFilter(watched, event);
}

void MinimizeAndTray::trayMessage(TrayMessage message)
{
    if (m_handlingTrayMessage)
        return;
    m_handlingTrayMessage = true;
    if (message == TrayMessage::LeftPress || message == TrayMessage::RightClick)
        m_parts.form.focusFrontWindow();
    else if (message == TrayMessage::DoubleClick && m_parts.form.isEnabled())
        minimizeClick();
    m_handlingTrayMessage = false;
}

void MinimizeAndTray::showAtStart(bool minStart)
{
    if (!minStart) {
        m_parts.form.show();
        m_parts.form.activateWindow();
        return;
    }
    if (m_parts.settings.min_tray && trayIconShown())
        return;
    // On X11 setting a native window's geometry puts it back into the normal state, and the show
    // sets it where the widget's geometry differs: the full-screen layout sizes the window while it
    // is hidden, which the native window does not follow. The show then mapped the window normal,
    // although minimized was asked for; so the native window takes the geometry before the show.
    m_parts.form.winId(); // makes the native window, the one the show would make
    if (QWindow *native = m_parts.form.windowHandle())
        native->setGeometry(m_parts.form.geometry());
    m_parts.form.setAttribute(Qt::WA_ShowWithoutActivating, true);
    m_parts.form.showMinimized();
    m_parts.form.setAttribute(Qt::WA_ShowWithoutActivating, false);
}
