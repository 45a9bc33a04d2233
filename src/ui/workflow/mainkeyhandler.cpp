#include "ui/workflow/mainkeyhandler.h"

#include "core/seams/commandlauncher.h"
#include "core/seams/messageboxes.h"
#include "core/workflow/noteareastate.h"
#include "ui/forms/form1.h"
#include "ui/skin/picturebutton.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QWindow>

namespace {

// An Alt key with a letter is a command, even one without an action: it never types the letter.
bool isCommand(const QKeyEvent &key)
{
    return key.modifiers().testFlag(Qt::AltModifier) && !key.modifiers().testFlag(Qt::ControlModifier) &&
           !key.text().isEmpty();
}

// The manual F1 opens: the installed one, else the one of the source tree a build runs from, else
// the installed one's place, which F1 then names.
QString findManual()
{
    const QString installed = MainKeyHandler::installedManualPath();
    const QString sourceTree = QString::fromUtf8(QUILLBOX_SOURCE_MANUAL);
    if (!QFileInfo::exists(installed) && QFileInfo::exists(sourceTree))
        return sourceTree;
    return installed;
}

// An Alt key without a letter that has an action (the moves of the selected note) belongs to that
// action alone: the control never sees it, or the list would move its selection on past the note.
// So does Ctrl+F, which would reach the list only after the find box has closed.
bool isCommandAlone(const QKeyEvent &key, KeyAction action)
{
    if (action == KeyAction::FindInNotes)
        return true;
    return key.modifiers().testFlag(Qt::AltModifier) && !key.modifiers().testFlag(Qt::ControlModifier) &&
           key.text().isEmpty() && action != KeyAction::None;
}

// The key as the control that had the focus gets it: a command without its letter.
void deliverKey(QWidget *receiver, const QKeyEvent &key)
{
    QKeyEvent delivered(key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                        key.nativeModifiers(), isCommand(key) ? QString() : key.text(), key.isAutoRepeat(),
                        key.count(), key.device());
    QCoreApplication::sendEvent(receiver, &delivered);
}

ControlState stateOf(const QWidget *control)
{
    return {control->isVisibleTo(control->window()), control->isEnabled()};
}

} // namespace

MainKeyHandler::MainKeyHandler(Parts parts) : m_parts(std::move(parts))
{
    if (m_parts.manualPath.isEmpty())
        m_parts.manualPath = findManual();
    if (!m_parts.notesHidden)
        m_parts.notesHidden = [] { return false; };
    installDefaultHooks();
    m_typeAheadTimer.setInterval(10);
    connect(&m_typeAheadTimer, &QTimer::timeout, this, &MainKeyHandler::deliverTypedAhead);
    qApp->installEventFilter(this);
}

MainKeyHandler::~MainKeyHandler()
{
    qApp->removeEventFilter(this);
}

QString MainKeyHandler::installedManualPath()
{
    const QString programDirectory = QCoreApplication::applicationDirPath();
    const QString portable = programDirectory + QStringLiteral("/quillbox.html");
    if (QFileInfo::exists(portable))
        return portable;
    return QDir::cleanPath(programDirectory + QStringLiteral("/../share/doc/quillbox/quillbox.html"));
}

void MainKeyHandler::installDefaultHooks()
{
    Form1 &form = m_parts.form;
    const Form1Controls &c = form.controls();
    const std::pair<KeyAction, PictureButton *> buttons[] = {
        {KeyAction::Delete, c.bt_del},     {KeyAction::QuickHelp, c.bt_help},
        {KeyAction::Ok, c.bt_ok},          {KeyAction::Cancel, c.bt_cancel},
        {KeyAction::ViewNotes, c.bt_view}, {KeyAction::HideNotes, c.bt_hide},
        {KeyAction::Minimize, c.bt_min},   {KeyAction::Options, c.bt_op},
        {KeyAction::Print, c.bt_print},    {KeyAction::Edit, c.bt_edit},
        {KeyAction::Add, c.bt_add},        {KeyAction::About, c.bt_about},
        {KeyAction::EndButton, c.bt_end},  {KeyAction::Lock, c.bt_lock},
    };
    for (const auto &[action, button] : buttons)
        m_parts.hooks.try_emplace(action, [button] { Q_EMIT button->clicked(); });
    m_parts.hooks.try_emplace(KeyAction::CloseProgram, [&form] { Q_EMIT form.exitRequested(); });
    m_parts.hooks.try_emplace(KeyAction::FocusList,
                              [list = c.List1] { list->setFocus(Qt::ShortcutFocusReason); });
    m_parts.hooks.try_emplace(KeyAction::Repaint, [&form] { form.repaint(); });
}

MainKeyState MainKeyHandler::keyState() const
{
    const Form1Controls &c = m_parts.form.controls();
    MainKeyState s;
    for (const MainControl id : KeyedControls)
        s.control[id] = stateOf(m_parts.form.control(id));
    const NoteAreaState &area = m_parts.noteArea;
    s.panelMode = area.panelMode();
    s.pendingAction = area.pendingAction();
    s.notesHidden = m_parts.notesHidden();
    s.noteSelected = c.List1->currentRow() >= 0;
    return s;
}

void MainKeyHandler::keyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_F1) {
        openManual();
    } else {
        const KeyAction action = mainWindowKeyAction(key, modifiers, keyState());
        // OK and Cancel wait for a running action, as their buttons do.
        const bool waits =
            (action == KeyAction::Ok || action == KeyAction::Cancel) && m_parts.noteArea.busy();
        if (const auto hook = m_parts.hooks.find(action);
            !waits && hook != m_parts.hooks.end() && hook->second)
            hook->second();
    }
    m_parts.form.resetButtonFaces();
}

void MainKeyHandler::openManual()
{
    if (QFileInfo::exists(m_parts.manualPath)) {
        m_parts.launcher.openPath(m_parts.manualPath);
        return;
    }
    m_parts.messageBoxes.ask(
        {tr("Quillbox: Help"),
         tr("The Quillbox manual is not installed. It belongs here:\n%1\n\nA manual named quillbox.html "
            "beside the program file is found as well.")
             .arg(QDir::toNativeSeparators(m_parts.manualPath)),
         MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok});
}

bool MainKeyHandler::eventFilter(QObject *watched, QEvent *event)
{
    // The key reaches the main window's native window before it goes on to the focused control
    // and, when that leaves it unused, to the control's parents.
    if (watched != m_parts.form.windowHandle())
        return false;
    if (event->type() == QEvent::KeyRelease)
        m_lastPress.reset();
    if (event->type() != QEvent::KeyPress)
        return false;
    // A press an action left unused (a dialog disabled the window meanwhile) can be delivered to
    // the window once more; it is still one key.
    const auto *key = static_cast<QKeyEvent *>(event);
    const KeyPress press{key->key(), key->timestamp()};
    if (m_lastPress == press)
        return false;
    m_lastPress = press;
    // Keys held back go first, so that every key acts in the order it was typed.
    deliverTypedAhead();
    if (waitsForRunningAction(*key)) {
        m_typedAhead.emplace_back(key->clone());
        m_typeAheadTimer.start();
        return true;
    }
    return handlePress(*key);
}

bool MainKeyHandler::handlePress(const QKeyEvent &key)
{
    const bool manual = key.key() == Qt::Key_F1;
    const KeyAction action =
        manual ? KeyAction::None : mainWindowKeyAction(key.key(), key.modifiers(), keyState());
    const QPointer<QWidget> receiver = QApplication::focusWidget();
    if (!manual && action == KeyAction::None) {
        m_parts.form.resetButtonFaces();
        if (!isCommand(key))
            return false;
        if (receiver)
            deliverKey(receiver, key);
        return true;
    }
    // A key with an action runs it once the key's event has returned: the action may wait with
    // events, open a dialog or a menu, and nothing it does may happen under the key's delivery. The
    // key then reaches the control that had the focus when it was pressed, even when the action gave
    // the focus to another. Typing that follows waits behind the action.
    ++m_pendingCommands;
    QMetaObject::invokeMethod(
        this,
        [this, pressed = std::shared_ptr<QKeyEvent>(key.clone()), receiver, action] {
            --m_pendingCommands;
            keyDown(pressed->key(), pressed->modifiers());
            if (receiver && !isCommandAlone(*pressed, action))
                deliverKey(receiver, *pressed);
            deliverTypedAhead();
        },
        Qt::QueuedConnection);
    return true;
}

bool MainKeyHandler::waitsForRunningAction(const QKeyEvent &key) const
{
    // Typing that comes while a note-area action runs (the editor still opening, say) would reach
    // the list or a box not yet writable; it waits, and keys typed after it wait behind it. Keys
    // with an action of their own keep their rules for a running action.
    if (!m_parts.noteArea.busy() && m_typedAhead.empty() && m_pendingCommands == 0)
        return false;
    // Behind keys held back, every key waits its turn: F9 typed after the text is judged once the
    // text is in, when OK is there to take it.
    if (!m_typedAhead.empty())
        return true;
    return !key.text().isEmpty() && !isCommand(key) &&
           mainWindowKeyAction(key.key(), key.modifiers(), keyState()) == KeyAction::None;
}

void MainKeyHandler::deliverTypedAhead()
{
    if (m_parts.noteArea.busy() || m_pendingCommands > 0 || m_typedAhead.empty())
        return;
    m_typeAheadTimer.stop();
    // One at a time to whichever control has the focus then (Return in the subject box moves the
    // focus on to the content box for the keys after it), each judged as it would have been when
    // typed now: a key with an action runs it, and the keys after it wait for that.
    while (!m_typedAhead.empty() && !m_parts.noteArea.busy() && m_pendingCommands == 0) {
        const std::unique_ptr<QKeyEvent> key = std::move(m_typedAhead.front());
        m_typedAhead.erase(m_typedAhead.begin());
        QWidget *focused = QApplication::focusWidget();
        if (focused && focused->window() == &m_parts.form && !handlePress(*key))
            QCoreApplication::sendEvent(focused, key.get());
    }
    if (!m_typedAhead.empty())
        m_typeAheadTimer.start();
}
