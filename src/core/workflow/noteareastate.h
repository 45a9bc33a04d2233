#pragma once

// What OK and Cancel act on while the note area is shown.
enum class PendingAction
{
    None = 0, // browsing
    Adding = 1,
    Editing = 2,
    DeleteConfirm = 3,
};

// Which side panel occupies the note area.
enum class PanelMode
{
    Notes = 0,
    Options = 1,
    QuickHelp = 2,
    About = 3,
};

// The guards and mode of the note area, held by Program for the program's run. It changes only
// through the transitions below, which keep the rules of what may follow what; a transition the
// present state does not allow is refused and changes nothing.
class NoteAreaState final
{
public:
    PanelMode panelMode() const { return m_panelMode; }
    PendingAction pendingAction() const { return m_pendingAction; }
    // An action or transition runs; OK and Cancel wait for it.
    bool busy() const { return m_busy; }
    // A box changed after the editor opened.
    bool editDirty() const { return m_editDirty; }

    // An action or a transition starts and ends. They do not nest: the first end clears the mark.
    void startAction() { m_busy = true; }
    void endAction() { m_busy = false; }

    // The editor opens (again after a failed save), or a deletion waits for its confirmation. Only
    // one action is pending at a time: false when another is.
    bool startPendingAction(PendingAction action);
    // The pending action is done or given up.
    void endPendingAction() { m_pendingAction = PendingAction::None; }
    // The editor's boxes are filled and shown: what is typed counts from here on.
    void editorShown() { m_editDirty = false; }
    // A box of the editor changed; changes while no editor is open do not count.
    void markEdited();

    // A side panel opens over the note area; a pending action waits beneath it. One panel at a
    // time: false when another is open.
    bool openPanel(PanelMode panel);
    void closePanel() { m_panelMode = PanelMode::Notes; }

    // The layout starts over: no pending action, the notes, nothing running.
    void resetLayout();

private:
    PanelMode m_panelMode = PanelMode::Notes;
    PendingAction m_pendingAction = PendingAction::None;
    bool m_busy = false;
    bool m_editDirty = false;
};
