#include "ui/tray/minimizeandtray.h"

#include "app/program.h"
#include "core/seams/trayicon.h"
#include "ui/forms/form1.h"
#include "ui/skin/picturebutton.h"
#include "ui/workflow/secondarycommands.h"

namespace {

constexpr int TipLength = 63;

} // namespace

MinimizeAndTray::MinimizeAndTray(Program &program) : m_program(program)
{
    Form1 &form = program.form();
    PictureButton *minimize = form.controls().bt_min;
    connect(minimize, &PictureButton::clicked, this, &MinimizeAndTray::minimizeClick);
    connect(minimize, &PictureButton::secondaryClicked, this,
            [this] { m_program.secondaryCommands().run(SecondaryCommand::Minimize); });
    connect(&form, &Form1::minimizeRequested, this, &MinimizeAndTray::minimizeClick);
    connect(&program.services().trayIcon, &TrayIcon::activated, this, &MinimizeAndTray::trayMessage);
}

MinimizeAndTray::~MinimizeAndTray() = default;

void MinimizeAndTray::minimizeClick()
{
    m_program.playSoundEvent(SoundEvent::Minimize);
    Form1 &form = m_program.form();
    if (m_program.settings().min_tray && trayIconShown())
        form.hide();
    else
        form.showMinimized();
}

void MinimizeAndTray::AddTrayIcon()
{
    TrayIcon &tray = m_program.services().trayIcon;
    if (!tray.isAvailable())
        return;
    tray.show((QStringLiteral("Quillbox - ") + m_program.dataDirectory()).left(TipLength));
    setInTaskbar(false);
}

void MinimizeAndTray::RemoveTrayIcon()
{
    m_program.services().trayIcon.hide();
    // Without the icon, the taskbar is the way back to a minimized window.
    setInTaskbar(true);
}

bool MinimizeAndTray::trayIconShown() const
{
    return m_program.services().trayIcon.isShown();
}

void MinimizeAndTray::setInTaskbar(bool inTaskbar)
{
    m_program.services().trayIcon.setWindowInTaskbar(m_program.form().winId(), inTaskbar);
}

void MinimizeAndTray::trayMessage(int code)
{
    if (m_handlingTrayMessage)
        return;
    m_handlingTrayMessage = true;
    Form1 &form = m_program.form();
    if (code == LeftPress || code == RightClick)
        form.focusFrontWindow();
    else if (code == DoubleClick && form.isEnabled())
        minimizeClick();
    m_handlingTrayMessage = false;
}

void MinimizeAndTray::showAtStart(bool minStart)
{
    Form1 &form = m_program.form();
    if (!minStart) {
        form.show();
        form.activateWindow();
        return;
    }
    if (m_program.settings().min_tray && trayIconShown())
        return;
    form.setAttribute(Qt::WA_ShowWithoutActivating, true);
    form.showMinimized();
    form.setAttribute(Qt::WA_ShowWithoutActivating, false);
}
