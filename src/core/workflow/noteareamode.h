#pragma once

#include "core/layout/maincontrol.h"
#include "core/workflow/noteareastate.h"

#include <QList>

// The three arrangements of the note area, whose measures the main window's layout supplies.
enum class NoteAreaLayout
{
    Browsing,      // list above, content box in its normal place
    Editor,        // list hidden, content box stretched upward, separator bar at the top
    DeleteConfirm, // content box shortened for the question picture
};

// How one control of the note area looks once a mode is reached.
struct NoteAreaControlLook
{
    MainControl control;
    bool visible = false;
    bool enabled = false;  // a hidden control keeps the state it had
    bool readOnly = false; // only the two text boxes use it

    bool operator==(const NoteAreaControlLook &) const = default;
};

struct NoteAreaLook
{
    NoteAreaLayout layout = NoteAreaLayout::Browsing;
    int contentButtonTopTwips = 0;  // `bt_content` below the top of `panel2`
    int subjectPictureTopTwips = 0; // `bt_sub` below the top of `panel2`, when shown
    QList<NoteAreaControlLook> controls;
};

// The note area as each mode leaves it: the one description of the modes, which the note area's
// transitions apply as their last step. The message pictures `msg_max` and `msg_select` are not part
// of a mode: they come and go with the actions that show them. `bt_sub` is a bare picture, shown
// disabled so that it takes no clicks.
NoteAreaLook noteAreaLook(PendingAction action);
