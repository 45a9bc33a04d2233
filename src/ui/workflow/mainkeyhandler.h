#pragma once

#include "core/workflow/mainkeys.h"

#include <QKeyEvent>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class CommandLauncher;
class Form1;
class MessageBoxes;
class NoteAreaState;

// The main window's keyboard: Form1 sees every key before the control that has the focus. Each key
// goes through the key table to its action and still reaches the control afterwards; then every
// picture button of the window shows its normal face again. F1 opens the manual. Typing that comes
// while a note-area action runs is held back and typed once the action has ended.
//
// The actions are hooks, one per KeyAction. A key that stands for a picture button runs that
// button's click by default, so the key and the button can never do different things; the focus move
// to List1, the repaint and the program's exit command are the window's own. The rest (the subject
// search, the date button, the list menu, moving notes, the properties window, the hide animations)
// belong to their own subsystems, whose actions the program hands in with the parts.
class MainKeyHandler final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainKeyHandler)

public:
    using Hook = std::function<void()>;

    struct Parts
    {
        Form1 &form;
        const NoteAreaState &noteArea;
        CommandLauncher &launcher;
        MessageBoxes &messageBoxes;
        // The actions of other subsystems; one given for a button's action replaces its click.
        std::map<KeyAction, Hook> hooks;
        // Whether hide mode covers the notes; Esc then shows them again.
        std::function<bool()> notesHidden;
        // The manual F1 opens; empty for the installed one. When the file does not exist, F1 says
        // where it belongs instead.
        QString manualPath;
    };

    explicit MainKeyHandler(Parts parts);
    ~MainKeyHandler() override;

    // Where the manual is installed: beside the program file, else in its share/doc directory. A
    // program run from its build tree, with neither, finds the source tree's manual.
    static QString installedManualPath();

    MainKeyState keyState() const;
    void keyDown(int key, Qt::KeyboardModifiers modifiers);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool waitsForRunningAction(const QKeyEvent &key) const;
    // Runs the key's action, or hands a command key on; false when the key goes its usual way to
    // the focused control.
    bool handlePress(const QKeyEvent &key);
    void deliverTypedAhead();
    void installDefaultHooks();
    void openManual();

    struct KeyPress
    {
        int key = 0;
        quint64 timestamp = 0;
        bool operator==(const KeyPress &) const = default;
    };

    Parts m_parts;
    std::optional<KeyPress> m_lastPress;
    // Typing held back while an action runs, delivered in order once it has ended.
    std::vector<std::unique_ptr<QKeyEvent>> m_typedAhead;
    // Key commands posted to run once their key's event has returned, not yet run.
    int m_pendingCommands = 0;
    QTimer m_typeAheadTimer;
};
