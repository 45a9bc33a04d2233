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

namespace {

constexpr int SlideStepPauseMs = 10;

// One axis of a slide: steps from `from` toward `to`, calling place() at every step's start.
template <typename Place> void stepAxis(int from, int to, int step, const Motion &motion, Place place)
{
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
    return m_checks.animationOn && m_checks.animationOn();
}

bool Motion::notesHidden() const
{
    return m_checks.notesHidden && m_checks.notesHidden();
}

void Motion::pause(int ms) const
{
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
        stepAxis(start.top(), top, stepTwips, *this,
                 [&](int p) { moveTwips(control, geometryTwips(control).left(), p); });
        moveTwips(control, geometryTwips(control).left(), top);
        stepAxis(geometryTwips(control).left(), left, stepTwips, *this,
                 [&](int p) { moveTwips(control, p, top); });
    }
    moveTwips(control, left, top);
}

std::array<QWidget *, 14> Motion::mainButtons() const
{
    const Form1Controls &c = m_form.controls();
    return {c.bt_add, c.bt_edit, c.bt_del,   c.bt_lock, c.bt_print,     c.bt_hide, c.bt_view,
            c.bt_op,  c.bt_help, c.bt_about, c.bt_date, c.tdate_holder, c.bt_min,  c.bt_end};
}

void Motion::enableMainButtons(bool flag)
{
    m_mainButtonsEnabled = flag;
    for (QWidget *control : mainButtons())
        control->setEnabled(flag);
}

bool Motion::holdsDisabled(const QWidget *control) const
{
    const auto buttons = mainButtons();
    return !m_mainButtonsEnabled && std::find(buttons.cbegin(), buttons.cend(), control) != buttons.cend();
}

void Motion::setInteractive(bool flag)
{
    if (flag)
        m_form.unsetCursor();
    else
        m_form.setCursor(Qt::WaitCursor);
    enableMainButtons(flag);
    if (flag)
        m_state.endAction();
    else
        m_state.startAction();
}

std::array<QWidget *, NoteAreaVisibility::ControlCount> Motion::noteAreaControls() const
{
    const Form1Controls &c = m_form.controls();
    return {c.Text1,  c.Text2,  c.List1, c.panel1,    c.panel2,  c.corner1,    c.corner2,
            c.h_bar1, c.h_bar2, c.bt_ok, c.bt_cancel, c.msg_max, c.msg_select, c.msg_del};
}

void Motion::saveNoteAreaVisibility()
{
    const auto controls = noteAreaControls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        m_visibility.shown[i] = !controls[i]->isHidden();
}

void Motion::stashNoteArea()
{
    if (!notesHidden())
        saveNoteAreaVisibility();
    const Form1Controls &c = m_form.controls();
    for (QWidget *control : std::initializer_list<QWidget *>{c.Text1, c.Text2, c.List1, c.bt_ok, c.bt_cancel,
                                                             c.msg_max, c.msg_select, c.msg_del})
        control->hide();
    pause(200);
    c.panel1->hide();
    c.panel2->hide();
    pause(200);
    for (QWidget *bar : std::initializer_list<QWidget *>{c.corner1, c.h_bar1, c.corner2, c.h_bar2})
        bar->hide();
    QCoreApplication::processEvents();
}

void Motion::restoreNoteArea()
{
    if (notesHidden())
        return;
    const auto controls = noteAreaControls();
    const auto giveBack = [&](std::initializer_list<int> indexes) {
        for (const int i : indexes)
            controls[std::size_t(i)]->setVisible(m_visibility.shown[std::size_t(i)]);
    };
    // Indexes into noteAreaControls(): the bars, then the panels, then the rest.
    giveBack({5, 6, 7, 8});
    pause(80);
    giveBack({3, 4});
    pause(80);
    giveBack({0, 1, 2, 9, 10, 11, 12, 13});
}

QRect Motion::geometryTwips(const QWidget *control) const
{
    const TwipsScale scale = m_form.twipsScale();
    const QRect g = control->geometry();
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
    return intPart(pixels * m_form.twipsScale().twipsPerPixelY());
}

int Motion::pixelsToTwipsX(double pixels) const
{
    return intPart(pixels * m_form.twipsScale().twipsPerPixelX());
}
