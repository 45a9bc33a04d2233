/*
 * Runs the main window's transitions in twips: stepped slides, waves that hide and restore the
 * note area, and switching the window between busy and interactive. Every delay goes through
 * pause, which keeps events flowing and is skipped when animation is off or the program is ending.
 * stashNoteArea records the visibility that restoreNoteArea later gives back, so a restore relies
 * on an earlier stash. Geometry passes through the form's TwipsScale in both directions.
 */
#include "ui/motion/motion.h"

#include "core/waiting/cooperativewait.h"

#include "ui/forms/form1.h"
#include "ui/skin/picturebutton.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <span>

namespace {

using enum MainControl;

constexpr int SlideStepPauseMs = 10;

// The buttons every transition disables while it runs.
constexpr MainControl MainButtons[] = {bt_add, bt_edit, bt_del,   bt_lock, bt_print,     bt_hide, bt_view,
                                       bt_op,  bt_help, bt_about, bt_date, tdate_holder, bt_min,  bt_end};
// The note area's controls, in the waves that put them away and give them back: the boxes and
// pictures, the panels, the bars.
constexpr MainControl NoteAreaBoxes[] = {Text1, Text2, List1, bt_ok, bt_cancel, msg_max, msg_select, msg_del};
constexpr MainControl NoteAreaPanels[] = {panel1, panel2};
constexpr MainControl NoteAreaBars[] = {corner1, h_bar1, corner2, h_bar2};

// One axis of a slide: steps from `from` toward `to`, calling place() at every step's start.
template <typename Place> void stepAxis(int from, int to, int step, const Motion &motion, Place place)
{
    // direction * (to - p) stays positive until p reaches or passes to: from 100 to 0 by 30 places
    // 100, 70, 40, 10 and stops at -20, leaving the end position to the caller.
    const int direction = from > to ? -1 : 1;
    for (int p = from; direction * (to - p) > 0; p += direction * step) {
        place(p);
        motion.pause(SlideStepPauseMs);
    }
}

} // namespace

Motion::Motion(Form1 &form, NoteAreaState &state, Checks checks)
    : m_form(form), m_state(state), m_checks(std::move(checks))
{
}

bool Motion::animationOn() const
{
    // An unset callback counts as off.
    return m_checks.animationOn && m_checks.animationOn();
}

bool Motion::notesHidden() const
{
    return m_checks.notesHidden && m_checks.notesHidden();
}

void Motion::pause(int ms) const
{
    // Events are processed even when no wait follows, so moves made with animation off are still
    // handled.
    QCoreApplication::processEvents();
    if (!animationOn() || ms <= 0 || (m_checks.isEnding && m_checks.isEnding()))
        return;
    waitWithEvents(ms);
}

void Motion::slideControl(QWidget *control, int left, int top, int stepTwips) const
{
    if (control == nullptr)
        return;
    if (animationOn() && stepTwips > 0) {
        const QRect start = geometryTwips(control);
        // The slide runs vertically first, then horizontally at the target top, starting from the
        // current left.
        stepAxis(start.top(), top, stepTwips, *this,
                 [&](int p) { moveTwips(control, geometryTwips(control).left(), p); });
        moveTwips(control, geometryTwips(control).left(), top);
        stepAxis(geometryTwips(control).left(), left, stepTwips, *this,
                 [&](int p) { moveTwips(control, p, top); });
    }
    // The final move lands exactly on the target, also when animation is off or stepTwips is not
    // positive.
    moveTwips(control, left, top);
}

void Motion::enableMainButtons(bool flag)
{
    // Recorded so holdsDisabled can tell the transition switched these buttons off.
    m_mainButtonsEnabled = flag;
    for (const MainControl id : MainButtons)
        m_form.control(id)->setEnabled(flag);
}

bool Motion::holdsDisabled(const QWidget *control) const
{
    // True only while the main buttons are switched off and control is one of them.
    return !m_mainButtonsEnabled &&
           std::any_of(std::cbegin(MainButtons), std::cend(MainButtons),
                       [&](MainControl id) { return m_form.control(id) == control; });
}

void Motion::setInteractive(bool flag)
{
    if (flag)
        m_form.unsetCursor();
    else
        m_form.setCursor(Qt::WaitCursor);
    // Busy means wait cursor, buttons off and startAction; interactive reverses each of these.
    enableMainButtons(flag);
    if (flag)
        m_state.endAction();
    else
        m_state.startAction();
}

void Motion::saveNoteAreaVisibility()
{
    const auto save = [this](std::span<const MainControl> wave) {
        for (const MainControl id : wave)
            m_visibility.shown[id] = !m_form.control(id)->isHidden();
    };
    save(NoteAreaBoxes);
    save(NoteAreaPanels);
    save(NoteAreaBars);
}

void Motion::stashNoteArea()
{
    // While notes are hidden the saved visibility is left as it was, so the controls' present
    // hidden state does not overwrite it.
    if (!notesHidden())
        saveNoteAreaVisibility();
    // Boxes, panels and bars go in three waves 200 ms apart.
    for (const MainControl id : NoteAreaBoxes)
        m_form.control(id)->hide();
    pause(200);
    for (const MainControl id : NoteAreaPanels)
        m_form.control(id)->hide();
    pause(200);
    for (const MainControl id : NoteAreaBars)
        m_form.control(id)->hide();
    QCoreApplication::processEvents();
}

void Motion::giveBack(std::span<const MainControl> wave)
{
    for (const MainControl id : wave)
        m_form.control(id)->setVisible(m_visibility.shown[id]);
}

void Motion::restoreNoteArea()
{
    // With notes hidden nothing is given back; otherwise the waves run in reverse order, 80 ms
    // apart.
    if (notesHidden())
        return;
    giveBack(NoteAreaBars);
    pause(80);
    giveBack(NoteAreaPanels);
    pause(80);
    giveBack(NoteAreaBoxes);
}

QRect Motion::geometryTwips(const QWidget *control) const
{
    const TwipsScale scale = m_form.twipsScale();
    const QRect g = control->geometry();
    // Each component is converted on its own, so width and height are scaled directly rather than
    // taken from converted corners.
    return {scale.toTwipsX(g.x()), scale.toTwipsY(g.y()), scale.toTwipsX(g.width()),
            scale.toTwipsY(g.height())};
}

void Motion::setGeometryTwips(QWidget *control, const QRect &twips) const
{
    control->setGeometry(m_form.twipsScale().toPixels(twips));
}

void Motion::moveTwips(QWidget *control, int left, int top) const
{
    control->move(m_form.twipsScale().toPixels(QPoint(left, top)));
}

int Motion::windowWidthTwips() const
{
    return m_form.twipsScale().toTwipsX(m_form.width());
}

int Motion::windowHeightTwips() const
{
    return m_form.twipsScale().toTwipsY(m_form.height());
}

int Motion::pixelsToTwipsY(double pixels) const
{
    // The product is cut by intPart; the X and Y scales can differ, hence the two methods.
    return intPart(pixels * m_form.twipsScale().twipsPerPixelY());
}

int Motion::pixelsToTwipsX(double pixels) const
{
    return intPart(pixels * m_form.twipsScale().twipsPerPixelX());
}
