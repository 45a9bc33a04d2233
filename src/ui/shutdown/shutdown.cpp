/*
 * Ends the program along one of two paths joined by m_ended. CloseProgram asks about unsaved work,
 * empties the note controls and stores the settings. When the "end" keyword names a colour, it
 * also hides the controls and collapses the window before end() leaves the event loop. The
 * session's end, aboutToQuit and termination signals take unload instead, which stores the
 * settings once without asking. Once ProgramEnding is set, every wait returns at once.
 */
#include "ui/shutdown/shutdown.h"

#include "core/hooks/callifset.h"
#include "core/seams/messageboxes.h"
#include "core/seams/trayicon.h"
#include "core/shutdown/closingeffect.h"
#include "core/store/notestore.h"
#include "core/waiting/cooperativewait.h"
#include "core/waiting/programending.h"
#include "core/workflow/noteareastate.h"
#include "ui/forms/form1.h"
#include "ui/settings/settingsfilewriter.h"
#include "ui/skin/consolepalette.h"
#include "ui/skin/picturebutton.h"
#include "ui/sound/eventsounds.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSessionManager>
#include <QTimer>

namespace {

// Pauses of the collapse animation: after the controls vanish, between the vertical and horizontal
// collapses, and before each step.
constexpr int ControlsGoneWaitMs = 120;
constexpr int BetweenCollapsesWaitMs = 160;
constexpr int CollapseStepWaitMs = 1;

bool askToClose(MessageBoxes &boxes, const QString &text)
{
    return boxes.ask({QStringLiteral("Quillbox"), text, MessageIcon::Question, MessageButtons::OkCancel,
                      MessageAnswer::Ok}) == MessageAnswer::Ok;
}

} // namespace

// Without a QGuiApplication, qGuiApp is null and the session hooks stay unwired.
Shutdown::Shutdown(Parts parts) : m_parts(std::move(parts))
{
    if (qGuiApp) {
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager &) { commitSessionData(); });
        connect(qGuiApp, &QCoreApplication::aboutToQuit, this, &Shutdown::unload);
    }
}

void Shutdown::endClicked()
{
    if (!m_parts.noteArea.busy())
        CloseProgram();
}

void Shutdown::exitCommand()
{
    // The title menu's Close lets its menu go away before the questions come.
    QCoreApplication::processEvents();
    CloseProgram();
}

// Each question appears only in its own case, and the first refusal stops the checks. With neither
// an options panel nor an Adding or Editing action open, closing goes ahead unasked.
bool Shutdown::userAgreesToClose()
{
    MessageBoxes &boxes = m_parts.messageBoxes;
    const NoteAreaState &state = m_parts.noteArea;
    if (state.panelMode() == PanelMode::Options &&
        !askToClose(boxes, tr("Change to the options has not been saved.  Do you still want to "
                              "close Quillbox program?")))
        return false;
    // The editor counts as unsaved work even when nothing was typed in it.
    if ((state.pendingAction() == PendingAction::Adding || state.pendingAction() == PendingAction::Editing) &&
        !askToClose(boxes, tr("You are still in an accessing mode of a note.  Change of this note "
                              "has not been saved.\nDo you still want to close Quillbox program?")))
        return false;
    return true;
}

bool Shutdown::CloseProgram()
{
    // A second request while a question is open, or while the window collapses, is the same one.
    if (m_running || m_ended)
        return false;
    // Cleared again only on a refusal; once the user agrees it stays set through end().
    m_running = true;
    if (!userAgreesToClose()) {
        m_running = false;
        return false;
    }
    Form1 &form = m_parts.form;
    form.controls().Text1->clear();
    m_parts.clearContentBackup();
    callIfSet(m_parts.discardDraft);
    form.controls().List1->clear();
    m_parts.sounds.playSoundEvent(SoundEvent::ExitQuillbox);
    m_parts.trayIcon.hide();
    // Stored before the collapse, so the saved position is where the window stood.
    storeSettings();
    // Disabled because the collapse steps process events, and no click may reach the form
    // meanwhile.
    form.setEnabled(false);
    const int colour = closingColourFromKeyword(m_parts.store.ReadKeyword(QStringLiteral("end")));
    if (colour != NoClosingAnimation) {
        hideEveryControl();
        wait(ControlsGoneWaitMs);
        collapseWindow(colour);
    }
    end();
    return true;
}

void Shutdown::commitSessionData()
{
    if (!m_ended)
        storeSettings();
}

void Shutdown::unload()
{
    // Runs at most once; after end() or an earlier unload it returns at once.
    if (m_ended)
        return;
    m_ended = true;
    m_parts.trayIcon.hide();
    storeSettings();
    m_parts.ending.setEnding();
}

void Shutdown::endBySignal()
{
    unload();
    QCoreApplication::exit(0);
}

void Shutdown::storeSettings()
{
    // The program ends all the same; the previous settings file stays whole.
    const WriteResult result = m_parts.settingsWriter.write();
    if (!result.ok)
        qWarning("quillbox: the settings could not be stored: %s", qUtf8Printable(result.error));
}

// Only direct children that are not windows of their own are hidden. QPointer skips a control
// deleted while events are processed after an earlier hide.
void Shutdown::hideEveryControl()
{
    QList<QPointer<QWidget>> controls;
    for (QWidget *child : m_parts.form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow())
            controls.append(child);
    }
    for (const QPointer<QWidget> &control : controls) {
        if (!control)
            continue;
        control->setEnabled(false);
        control->hide();
        QCoreApplication::processEvents();
    }
}

// The form takes the closing colour, leaves any maximised state and drops its size limits so the
// steps can shrink it freely. Steps are computed in twips from the current geometry. The
// horizontal collapse starts where the vertical one ended, or from the whole window when there
// were no vertical steps.
void Shutdown::collapseWindow(int colour)
{
    Form1 &form = m_parts.form;
    QPalette palette = form.palette();
    palette.setColor(QPalette::Window, consoleColour(colour));
    form.setPalette(palette);
    form.setAutoFillBackground(true);
    form.setWindowState(Qt::WindowNoState);
    form.setMinimumSize(0, 0);
    form.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

    const TwipsScale scale = form.twipsScale();
    const QRect window(scale.toTwips(form.geometry().topLeft()), scale.toTwips(form.geometry().size()));
    const QList<QRect> vertical = verticalCollapseSteps(window);
    moveWindowThrough(vertical);
    wait(BetweenCollapsesWaitMs);
    moveWindowThrough(horizontalCollapseSteps(vertical.isEmpty() ? window : vertical.last()));
}

void Shutdown::moveWindowThrough(const QList<QRect> &stepsInTwips)
{
    const TwipsScale scale = m_parts.form.twipsScale();
    for (const QRect &step : stepsInTwips) {
        // Events are processed and a short pause taken before each move, so the last geometry can
        // be painted.
        QCoreApplication::processEvents();
        wait(CollapseStepWaitMs);
        m_parts.form.setGeometry(scale.toPixels(step));
    }
}

void Shutdown::wait(int milliseconds)
{
    // No pause once the program is ending, so an end arriving mid-animation runs the remaining
    // steps without delay.
    if (m_parts.ending.isEnding())
        return;
    waitWithEvents(milliseconds);
}

void Shutdown::end()
{
    m_ended = true;
    m_parts.ending.setEnding();
    m_parts.form.closeForGood();
    // exit() rather than quit(): quit() would offer every window a veto, and nothing may stop the end now.
    QCoreApplication::exit(0);
}
