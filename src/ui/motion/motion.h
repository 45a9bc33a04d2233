#pragma once

#include "core/layout/maincontrol.h"
#include "core/workflow/noteareastate.h"

#include <QRect>
#include <QtGlobal>

#include <functional>
#include <span>

class Form1;
class QWidget;

// The saved visibility of the note area's controls, taken when the note area is put away for a side
// panel or for hide mode, and given back when it returns.
struct NoteAreaVisibility
{
    ByMainControl<bool> shown;
};

// The two motion primitives of the main window (a cooperative pause and a stepwise slide) and the
// busy state that every transition runs under. Geometry is in twips, as the layout computes it.
class Motion final
{
    Q_DISABLE_COPY_MOVE(Motion)

public:
    struct Checks
    {
        std::function<bool()> animationOn; // the animation option as it stands now
        std::function<bool()> isEnding;    // the program is ending: no wait may hold it up
        std::function<bool()> notesHidden; // hide mode covers the note area
    };

    Motion(Form1 &form, NoteAreaState &state, Checks checks);

    bool animationOn() const;
    bool notesHidden() const;
    // Lets pending events run; then, only with animation on, waits ms milliseconds in a local event
    // loop, so the window keeps answering.
    void pause(int ms) const;
    // Moves control to (left, top): with animation on in steps of stepTwips, vertical first, 10 ms
    // apart, never past the target; then (and with animation off, only) one final move.
    void slideControl(QWidget *control, int left, int top, int stepTwips) const;

    // Enabled of the fourteen side and panel controls; OK, Cancel and bt_content are left alone.
    void enableMainButtons(bool flag);
    // The control is one of those enableMainButtons(false) holds disabled, and the hold is on.
    bool holdsDisabled(const QWidget *control) const;
    // The pointer (hourglass while not interactive), enableMainButtons and Busy together.
    void setInteractive(bool flag);

    // Hides the note area in waves, keeping its visibility unless the notes are hidden already.
    void stashNoteArea();
    // Shows the note area again as it was saved; nothing while the notes are hidden.
    void restoreNoteArea();
    // Saves the note area's visibility as it is now (the load step does this when the notes start
    // hidden).
    void saveNoteAreaVisibility();
    const NoteAreaVisibility &noteAreaVisibility() const { return m_visibility; }

    // Twips geometry of a control in its parent.
    QRect geometryTwips(const QWidget *control) const;
    void setGeometryTwips(QWidget *control, const QRect &twips) const;
    void moveTwips(QWidget *control, int left, int top) const;
    int windowWidthTwips() const;
    int windowHeightTwips() const;
    // A measure of pixels in whole twips, for the vertical and horizontal axis.
    int pixelsToTwipsY(double pixels) const;
    int pixelsToTwipsX(double pixels) const;

    Form1 &form() const { return m_form; }
    NoteAreaState &state() const { return m_state; }

private:
    void giveBack(std::span<const MainControl> wave);

    Form1 &m_form;
    NoteAreaState &m_state;
    Checks m_checks;
    NoteAreaVisibility m_visibility;
    bool m_mainButtonsEnabled = true;
};
