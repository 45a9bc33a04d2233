/*
 * Describes as data how each side panel opens and closes, and runs it. movesOf gives each panel
 * its button, home top, slide step and the waves of side-column controls that hide on the way out
 * and return on the way back. Notes gives an empty PanelMoves whose null button makes openPanel
 * and closePanel return at once. Both run between startAction and endAction on the state, with the
 * panel's content callbacks placed around growFrameBox and shrinkFrameBox.
 */
#include "ui/motion/sidepanelmotion.h"

#include "core/hooks/callifset.h"
#include "ui/forms/form1.h"
#include "ui/motion/framebox.h"
#include "ui/motion/motion.h"
#include "ui/motion/noteareatransitions.h"
#include "ui/skin/picturebutton.h"

#include <vector>

namespace {

constexpr int FirstWavePauseMs = 200;
constexpr int HomeSlideStep = 280;
constexpr int AfterReturnPauseMs = 300;

// One wave of the side column: its controls vanish or reappear together, then the pause.
struct Wave
{
    std::vector<QWidget *> controls;
    // Zero means no pause, which runWaves skips; the last wave of each list uses it.
    int pauseAfterMs = 0;
};

// homeTop is where the button returns on closing; slideStep serves only the opening slide, as
// closing always uses 280; backLeadPauseMs waits between the button's return and the first back
// wave.
struct PanelMoves
{
    PictureButton *button = nullptr;
    int homeTop = 0;
    int slideStep = 0;
    std::vector<Wave> out;
    int backLeadPauseMs = 0;
    std::vector<Wave> back;
};

PanelMoves movesOf(PanelMode mode, const Form1Controls &c, const LayoutMarks &marks)
{
    // tdate_holder always travels in the same wave as bt_date.
    QWidget *strip = c.tdate_holder;
    switch (mode) {
    case PanelMode::Options:
        return {c.bt_op,
                marks.opTop,
                120,
                {{{c.bt_end}, 70},
                 {{c.bt_min}, 70},
                 {{c.bt_date, strip}, 70},
                 {{c.bt_about}, 70},
                 {{c.bt_help}, 70},
                 {{c.bt_show}, 0}},
                200,
                {{{c.bt_end}, 50},
                 {{c.bt_min}, 50},
                 {{c.bt_date, strip}, 50},
                 {{c.bt_about}, 50},
                 {{c.bt_help}, 50},
                 {{c.bt_show}, 0}}};
    // After the first wave, quick help brings the column back in the reverse of its leaving order;
    // options uses the same order both ways.
    case PanelMode::QuickHelp:
        return {c.bt_help,
                marks.helpTop,
                150,
                {{{c.bt_show, c.bt_op}, 50},
                 {{c.bt_end}, 50},
                 {{c.bt_min}, 50},
                 {{c.bt_date, strip}, 50},
                 {{c.bt_about}, 0}},
                250,
                {{{c.bt_show, c.bt_op}, 50},
                 {{c.bt_about}, 50},
                 {{c.bt_date, strip}, 50},
                 {{c.bt_min}, 50},
                 {{c.bt_end}, 0}}};
    // About returns its three waves in exactly the reverse order.
    case PanelMode::About:
        return {
            c.bt_about,
            marks.aboutTop,
            200,
            {{{c.bt_show, c.bt_end}, 100}, {{c.bt_op, c.bt_min}, 100}, {{c.bt_date, strip, c.bt_help}, 100}},
            250,
            {{{c.bt_date, strip, c.bt_help}, 100}, {{c.bt_op, c.bt_min}, 100}, {{c.bt_show, c.bt_end}, 0}}};
    case PanelMode::Notes:
        break;
    }
    return {};
}

void runWaves(const Motion &motion, const std::vector<Wave> &waves, bool visible)
{
    for (const Wave &wave : waves) {
        for (QWidget *control : wave.controls)
            control->setVisible(visible);
        if (wave.pauseAfterMs > 0)
            motion.pause(wave.pauseAfterMs);
    }
}

} // namespace

SidePanelMotion::SidePanelMotion(Motion &motion, NoteAreaTransitions &transitions,
                                 std::function<void()> closed)
    : m_motion(motion), m_transitions(transitions), m_closedHook(std::move(closed))
{
}

void SidePanelMotion::openPanel(PanelMode mode, const Content &content)
{
    const LayoutMarks &marks = m_motion.form().layoutMarks();
    const PanelMoves moves = movesOf(mode, m_motion.form().controls(), marks);
    if (moves.button == nullptr)
        return;
    NoteAreaState &state = m_motion.state();
    // OK and Cancel, and their keys, wait until the panel stands.
    state.startAction();
    state.openPanel(mode);
    moves.button->setEnabled(false);
    m_motion.pause(FirstWavePauseMs);
    runWaves(m_motion, moves.out, false);
    // The note area is stashed only after the column has gone; then the button slides to the
    // panel's corner at panelLeft, areaTop.
    m_motion.stashNoteArea();
    m_motion.slideControl(moves.button, marks.panelLeft, marks.areaTop, moves.slideStep);
    if (content.beforeFrameBox)
        content.beforeFrameBox();
    growFrameBox(m_motion);
    if (content.afterFrameBox)
        content.afterFrameBox();
    m_transitions.placePanelButtons();
    // The note area the focus may have been in is put away.
    m_motion.form().keepFocusOnShownControl();
    state.endAction();
}

void SidePanelMotion::closePanel(PanelMode mode, const std::function<void()> &takeDown)
{
    Form1 &form = m_motion.form();
    const LayoutMarks &marks = form.layoutMarks();
    const PanelMoves moves = movesOf(mode, form.controls(), marks);
    if (moves.button == nullptr)
        return;
    NoteAreaState &state = m_motion.state();
    state.startAction();
    state.closePanel();
    form.setCursor(Qt::WaitCursor);
    // placePanelButtons runs after state.closePanel, so it reads the mode that call leaves.
    m_transitions.placePanelButtons();
    if (takeDown)
        takeDown();
    // The frame box shrinks only after takeDown has removed the content.
    shrinkFrameBox(m_motion);
    m_motion.slideControl(moves.button, marks.sideLeft, moves.homeTop, HomeSlideStep);
    m_motion.pause(moves.backLeadPauseMs);
    runWaves(m_motion, moves.back, true);
    m_motion.pause(AfterReturnPauseMs);
    // The note area is given back only once the column has returned and a further 300 ms have
    // passed.
    m_motion.restoreNoteArea();
    m_motion.enableMainButtons(true);
    form.unsetCursor();
    // The panel's controls the focus may have been on are gone.
    form.keepFocusOnShownControl();
    state.endAction();
    // The closed hook runs after endAction, as the very last step.
    callIfSet(m_closedHook);
}
