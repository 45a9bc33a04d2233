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

// The guards and mode of the note area, held by the main window for the program's run.
struct NoteAreaState
{
    PanelMode panelMode = PanelMode::Notes;
    PendingAction pendingAction = PendingAction::None;
    bool busy = false;         // an action or transition runs; OK and Cancel wait for it
    bool editDirty = false;    // a box changed after the editor opened
};
