#pragma once

#include "core/workflow/noteareastate.h"

#include <QtGlobal>

#include <functional>

class Motion;
class NoteAreaTransitions;

// The opening and closing of a side panel (options, quick help, about) over the note area: the side
// column vanishes in waves, the note area is put away, the panel's button slides to the panel's
// corner, the frame box grows and the panel's content shows, and OK (and Cancel) come in; closing
// runs the way back. Each panel has its own order of waves, pauses and slide step. With the
// animation option off the same steps run in the same order, at once.
class SidePanelMotion final
{
    Q_DISABLE_COPY_MOVE(SidePanelMotion)

public:
    // What a panel puts into the note area while it opens: beforeFrameBox runs once the panel's
    // button has reached its corner, afterFrameBox once the frame box has grown.
    struct Content
    {
        std::function<void()> beforeFrameBox;
        std::function<void()> afterFrameBox;
    };

    // closed runs as the last step of every closing: hide mode starts its animation again there when
    // the panel was opened over hidden notes.
    SidePanelMotion(Motion &motion, NoteAreaTransitions &transitions, std::function<void()> closed);

    // The caller has already shown the hourglass, disabled the main buttons and played the sound.
    void openPanel(PanelMode mode, const Content &content);
    // takeDown removes the panel's content before the frame box shrinks. Ends with the note area
    // given back (unless the notes are hidden), the main buttons enabled and the normal pointer.
    void closePanel(PanelMode mode, const std::function<void()> &takeDown);

private:
    Motion &m_motion;
    NoteAreaTransitions &m_transitions;
    std::function<void()> m_closedHook;
};
