/*
 * Drives each layout change of the note area through Motion, which does every move, slide and
 * pause in twips, and through RandomSource, whose draws pick one of three entrance paths for OK
 * and Cancel. The editor opens in waves of hiding split by 300 ms pauses. Then the lower bar rises
 * to the area top while panel2 and Text1 stretch to fill the room, Text2 slides in from the right,
 * the focus is set and OK and Cancel come in. Closing runs the way back and clears both texts. The
 * delete confirmation shortens Text1 and disables the controls the mode table shows disabled,
 * enabling them again as it closes.
 */
#include "ui/motion/noteareatransitions.h"

#include "core/seams/randomsource.h"
#include "core/workflow/noteactions.h"
#include "core/workflow/noteareamode.h"
#include "ui/forms/form1.h"
#include "ui/motion/motion.h"
#include "ui/skin/picturebutton.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

// Pause between the waves in which the editor's layout hides or restores controls.
constexpr int WaveMs = 300;
// Distance the lower bar moves per repainted step in slideLowerBar.
constexpr int BarStepTwips = 120;
// Slide step for Text2 as it enters from the window's right edge.
constexpr int SubjectSlideStep = 430;
// Slide step for OK and Cancel as they leave the window.
constexpr int LeaveStep = 600;
// How far, in pixels turned into twips, OK and Cancel start above or below their homes on the
// vertical entrance.
constexpr int EntranceOffsetPixels = 40;

void showAll(std::initializer_list<QWidget *> controls)
{
    for (QWidget *control : controls)
        control->show();
}

void hideAll(std::initializer_list<QWidget *> controls)
{
    for (QWidget *control : controls)
        control->hide();
}

} // namespace

NoteAreaTransitions::NoteAreaTransitions(Motion &motion, RandomSource &random)
    : m_motion(motion), m_random(random)
{
}

// Without animation the buttons are only placed at their homes and shown. With it, each test below
// takes a new draw from m_random, so the else-if branch does not reuse the first value; only the
// first draw decides between the vertical entrance and the two horizontal ones.
void NoteAreaTransitions::bringInOkCancel()
{
    const Form1Controls &c = m_motion.form().controls();
    const LayoutMarks &marks = m_motion.form().layoutMarks();
    if (!m_motion.animationOn()) {
        m_motion.moveTwips(c.bt_cancel, marks.cancelLeft, marks.cancelTop);
        m_motion.moveTwips(c.bt_ok, marks.okLeft, marks.okTop);
        showAll({c.bt_cancel, c.bt_ok});
        return;
    }
    // Picks the target by identity: bt_ok goes to the OK marks, any other control to the Cancel
    // marks.
    const auto slideHome = [&](QWidget *button, int step) {
        const bool ok = button == c.bt_ok;
        m_motion.slideControl(button, ok ? marks.okLeft : marks.cancelLeft,
                              ok ? marks.okTop : marks.cancelTop, step);
    };
    // Vertical entrance: both buttons start offset above or below their homes, and each is shown
    // just before its own slide, Cancel first.
    if (m_random.next() >= 0.5) {
        // From above only on a second draw under 0.5, and never while the delete confirmation is
        // pending; then they always come up from below.
        const bool fromAbove =
            m_random.next() < 0.5 && m_motion.state().pendingAction() != PendingAction::DeleteConfirm;
        // A negative offset puts the start above the home, so the slide runs downward; if a pixel
        // were 15 twips, 40 pixels would give a start 600 twips away.
        const int offset = m_motion.pixelsToTwipsY(EntranceOffsetPixels) * (fromAbove ? -1 : 1);
        m_motion.moveTwips(c.bt_cancel, marks.cancelLeft, marks.cancelTop + offset);
        m_motion.moveTwips(c.bt_ok, marks.okLeft, marks.okTop + offset);
        c.bt_cancel->show();
        slideHome(c.bt_cancel, 80);
        c.bt_ok->show();
        slideHome(c.bt_ok, 80);
    } else if (m_random.next() < 0.5) {
        // Horizontal entrance from panel2's right edge: the tops already match the homes, so the
        // slides run left only, Cancel at 400 and OK at the slower 250.
        const QRect panel2 = m_motion.geometryTwips(c.panel2);
        const int start = panel2.left() + panel2.width();
        m_motion.moveTwips(c.bt_cancel, start, marks.cancelTop);
        m_motion.moveTwips(c.bt_ok, start, marks.okTop);
        c.bt_cancel->show();
        slideHome(c.bt_cancel, 400);
        c.bt_ok->show();
        slideHome(c.bt_ok, 250);
    } else {
        // Horizontal entrance from the window's right edge: both are shown at once, then OK slides
        // home first at 500 and Cancel after it at 200.
        const int start = m_motion.windowWidthTwips();
        m_motion.moveTwips(c.bt_cancel, start, marks.cancelTop);
        m_motion.moveTwips(c.bt_ok, start, marks.okTop);
        showAll({c.bt_cancel, c.bt_ok});
        slideHome(c.bt_ok, 500);
        slideHome(c.bt_cancel, 200);
    }
}

void NoteAreaTransitions::placePanelButtons()
{
    const Form1Controls &c = m_motion.form().controls();
    const LayoutMarks &marks = m_motion.form().layoutMarks();
    const bool animated = m_motion.animationOn();
    // Acts on the panel mode as the state holds it at the call.
    switch (m_motion.state().panelMode()) {
    case PanelMode::Notes:
        if (animated) {
            // Each button leaves past the left edge, its right side ending at x 0, keeping its
            // top.
            for (QWidget *button : {static_cast<QWidget *>(c.bt_cancel), static_cast<QWidget *>(c.bt_ok)}) {
                const QRect r = m_motion.geometryTwips(button);
                m_motion.slideControl(button, -r.width(), r.top(), LeaveStep);
            }
        }
        // Hidden first and then put back at the note-area homes, so the next showing starts from
        // there.
        hideAll({c.bt_ok, c.bt_cancel});
        m_motion.moveTwips(c.bt_ok, marks.okLeft, marks.okTop);
        m_motion.moveTwips(c.bt_cancel, marks.cancelLeft, marks.cancelTop);
        return;
    case PanelMode::Options:
        // Placed at the panel spots first so the plain showAll finds them there; the animated
        // entrance places them again itself.
        m_motion.moveTwips(c.bt_ok, marks.panelLeft, marks.panelOkTop);
        m_motion.moveTwips(c.bt_cancel, marks.panelLeft, marks.panelCancelTop);
        if (!animated)
            showAll({c.bt_ok, c.bt_cancel});
        else
            enterPanelButtons(true, marks.panelOkTop, marks.panelCancelTop, marks.panelLeft);
        return;
    case PanelMode::QuickHelp:
    case PanelMode::About:
        // Only OK is used here, set on the row Cancel takes in the options panel; Cancel is left
        // as it is.
        m_motion.moveTwips(c.bt_ok, marks.panelLeft, marks.panelCancelTop);
        if (!animated)
            c.bt_ok->show();
        else
            enterPanelButtons(false, marks.panelCancelTop, marks.panelCancelTop, marks.panelLeft);
        return;
    }
}

void NoteAreaTransitions::enterPanelButtons(bool withCancel, int okTop, int cancelTop, int left)
{
    const Form1Controls &c = m_motion.form().controls();
    QWidget *ok = c.bt_ok;
    QWidget *cancel = c.bt_cancel;
    const auto slideBoth = [&](int step) {
        m_motion.slideControl(ok, left, okTop, step);
        if (withCancel)
            m_motion.slideControl(cancel, left, cancelTop, step);
    };
    // Three ways in, each test taking a new draw: from past the left edge, from the window's
    // bottom edge, or from just below bt_op. Cancel is moved on every path but shown only when
    // withCancel is set.
    if (m_random.next() < 0.33) {
        // x = -width puts each button just outside the left edge, already at its target top, so
        // the slide is horizontal only.
        m_motion.moveTwips(ok, -m_motion.geometryTwips(ok).width(), okTop);
        m_motion.moveTwips(cancel, -m_motion.geometryTwips(cancel).width(), cancelTop);
        ok->show();
        cancel->setVisible(withCancel);
        slideBoth(200);
    } else if (m_random.next() < 0.33) {
        const int bottom = m_motion.windowHeightTwips();
        m_motion.moveTwips(ok, left, bottom);
        m_motion.moveTwips(cancel, left, bottom);
        ok->show();
        cancel->setVisible(withCancel);
        slideBoth(200);
    } else {
        // Both start at bt_op's bottom edge; Cancel, when used, is shown and slid first, then OK,
        // each at 400.
        const QRect op = m_motion.geometryTwips(c.bt_op);
        const int start = op.top() + op.height();
        m_motion.moveTwips(ok, left, start);
        m_motion.moveTwips(cancel, left, start);
        if (withCancel) {
            cancel->show();
            m_motion.slideControl(cancel, left, cancelTop, 400);
        }
        ok->show();
        m_motion.slideControl(ok, left, okTop, 400);
    }
}

void NoteAreaTransitions::moveLowerBarBy(int deltaTwips)
{
    const Form1Controls &c = m_motion.form().controls();
    for (QWidget *bar : {static_cast<QWidget *>(c.corner2), static_cast<QWidget *>(c.h_bar2)}) {
        const QRect r = m_motion.geometryTwips(bar);
        m_motion.moveTwips(bar, r.left(), r.top() + deltaTwips);
    }
    // setTop moves panel2's top edge but not its bottom, so its height changes by -deltaTwips: a
    // delta of -120 makes it 120 twips taller.
    QRect panel = m_motion.geometryTwips(c.panel2);
    panel.setTop(panel.top() + deltaTwips);
    m_motion.setGeometryTwips(c.panel2, panel);
}

// The bar travels without pauses; each step is painted at once so that it is seen moving.
void NoteAreaTransitions::slideLowerBar(int fromTop, int toTop)
{
    // The loop counts top itself and never reads the bars' geometry, so the bars must already
    // stand at fromTop. It stops before a step would reach or pass toTop: from 3000 to 2500 it
    // steps to 2520 in four moves and stops, since the next would land on 2400. With animation off
    // nothing moves; callers set the final positions.
    const int direction = toTop < fromTop ? -1 : 1;
    if (m_motion.animationOn()) {
        for (int top = fromTop; direction * (toTop - (top + direction * BarStepTwips)) > 0;
             top += direction * BarStepTwips) {
            moveLowerBarBy(direction * BarStepTwips);
            m_motion.form().repaint();
        }
    }
}

void NoteAreaTransitions::applyMode(PendingAction mode)
{
    const NoteAreaLook look = noteAreaLook(mode);
    const Form1 &form = m_motion.form();
    // Visibility follows the table only while hide mode is off, but enabled and read-only are set
    // either way; a control the table marks hidden keeps its enabled state.
    for (const NoteAreaControlLook &shown : look.controls) {
        QWidget *control = form.control(shown.control);
        if (!m_motion.notesHidden())
            control->setVisible(shown.visible);
        if (shown.visible)
            control->setEnabled(shown.enabled && !m_motion.holdsDisabled(control));
        // Only plain text and line edits have a read-only flag; the flag goes unused for other
        // controls.
        if (auto *box = qobject_cast<QPlainTextEdit *>(control))
            box->setReadOnly(shown.readOnly);
        else if (auto *line = qobject_cast<QLineEdit *>(control))
            line->setReadOnly(shown.readOnly);
    }
    // bt_content keeps its left and takes the mode's top.
    QWidget *content = form.controls().bt_content;
    m_motion.moveTwips(content, m_motion.geometryTwips(content).left(), look.contentButtonTopTwips);
}

QList<QWidget *> NoteAreaTransitions::disabledForDeleteConfirm() const
{
    // Built from the table, so the set openDeleteConfirm disables is the set
    // enableAfterDeleteConfirm enables again.
    QList<QWidget *> controls;
    for (const NoteAreaControlLook &shown : noteAreaLook(PendingAction::DeleteConfirm).controls) {
        if (shown.visible && !shown.enabled)
            controls.append(m_motion.form().control(shown.control));
    }
    return controls;
}

void NoteAreaTransitions::openEditorLayout()
{
    const Form1Controls &c = m_motion.form().controls();
    const LayoutMarks &marks = m_motion.form().layoutMarks();
    const NoteAreaLook editor = noteAreaLook(PendingAction::Editing);
    // Text1 turns read-only while the layout changes; applyMode at the end sets the editor's own
    // flag.
    c.Text1->setReadOnly(true);
    // First wave hides the buttons and the selection message, the second the list, the third the
    // upper panel and its bar.
    hideAll({c.bt_cancel, c.bt_ok, c.bt_print, c.bt_lock, c.msg_select});
    m_motion.pause(WaveMs);
    c.List1->hide();
    m_motion.pause(WaveMs);
    hideAll({c.panel1, c.corner1, c.h_bar1, c.bt_content});
    // bt_content and bt_sub are placed at their editor tops while hidden, so they appear already
    // in place.
    m_motion.moveTwips(c.bt_content, m_motion.geometryTwips(c.bt_content).left(),
                       editor.contentButtonTopTwips);
    m_motion.moveTwips(c.bt_sub, m_motion.geometryTwips(c.bt_sub).left(), editor.subjectPictureTopTwips);
    m_motion.pause(WaveMs);

    // The bars are set to lowerBarTop so they match where slideLowerBar begins counting; the two
    // moves after it snap them to areaTop.
    m_motion.moveTwips(c.corner2, m_motion.geometryTwips(c.corner2).left(), marks.lowerBarTop);
    m_motion.moveTwips(c.h_bar2, m_motion.geometryTwips(c.h_bar2).left(), marks.lowerBarTop);
    slideLowerBar(marks.lowerBarTop, marks.areaTop);
    m_motion.moveTwips(c.corner2, m_motion.geometryTwips(c.corner2).left(), marks.areaTop);
    m_motion.moveTwips(c.h_bar2, m_motion.geometryTwips(c.h_bar2).left(), marks.areaTop);
    QRect panel = m_motion.geometryTwips(c.panel2);
    // panel2 rises by lowerBarTop - areaTop and grows by the same, so its bottom stays: with
    // lowerPanelTop 5100, height 800, lowerBarTop 5000 and areaTop 1000 it becomes top 1100,
    // height 4800, bottom 5900 as before.
    panel.moveTop(marks.lowerPanelTop + marks.areaTop - marks.lowerBarTop);
    panel.setHeight(marks.lowerPanelHeight + marks.lowerBarTop - marks.areaTop);
    m_motion.setGeometryTwips(c.panel2, panel);

    // Text1 sits inside the stretched panel, contentButtonTopTwips below its top, and reaches down
    // to 4 pixels above OK's home.
    QRect content = m_motion.geometryTwips(c.Text1);
    content.moveTop(panel.top() + editor.contentButtonTopTwips);
    content.setHeight(marks.okTop - content.top() - m_motion.pixelsToTwipsY(4));
    m_motion.setGeometryTwips(c.Text1, content);
    c.Text1->show();

    // Text2 keeps its top and enters from the window's right edge to line up with Text1's left.
    const int subjectTop = m_motion.geometryTwips(c.Text2).top();
    m_motion.moveTwips(c.Text2, m_motion.windowWidthTwips(), subjectTop);
    c.Text2->show();
    m_motion.slideControl(c.Text2, content.left(), subjectTop, SubjectSlideStep);

    settleEditorFocus();
    showAll({c.bt_sub, c.bt_content});
    bringInOkCancel();
    // The state hears the editor is shown before applyMode sets the final look.
    m_motion.state().editorShown();
    applyMode(PendingAction::Editing);
}

void NoteAreaTransitions::settleEditorFocus()
{
    const Form1Controls &c = m_motion.form().controls();
    // editorFocus decides from the subject's text whether the content gets the focus, with the
    // cursor moved to its end or left where it is, or the subject is selected whole.
    switch (editorFocus(c.Text2->text())) {
    case EditorFocus::ContentAtEnd:
        c.Text1->moveCursor(QTextCursor::End);
        c.Text1->setFocus();
        break;
    case EditorFocus::Content:
        c.Text1->setFocus();
        break;
    case EditorFocus::SubjectSelected:
        c.Text2->selectAll();
        c.Text2->setFocus();
        break;
    }
}

void NoteAreaTransitions::dismissOkCancel()
{
    const Form1Controls &c = m_motion.form().controls();
    // Each button slides to the window's right edge at its own top, then hides; it is not put back
    // at its home, which bringInOkCancel sets on every path before showing it.
    if (m_motion.animationOn()) {
        for (QWidget *button : {static_cast<QWidget *>(c.bt_cancel), static_cast<QWidget *>(c.bt_ok)})
            m_motion.slideControl(button, m_motion.windowWidthTwips(), m_motion.geometryTwips(button).top(),
                                  LeaveStep);
    }
    hideAll({c.bt_ok, c.bt_cancel});
}

void NoteAreaTransitions::closeEditorLayout()
{
    const Form1Controls &c = m_motion.form().controls();
    const LayoutMarks &marks = m_motion.form().layoutMarks();
    // Text1 goes read-only and hidden with Text2, then takes its list-mode top and height while
    // unseen.
    c.Text1->setReadOnly(true);
    hideAll({c.Text2, c.Text1});
    QRect content = m_motion.geometryTwips(c.Text1);
    content.moveTop(marks.contentTop);
    content.setHeight(marks.contentHeight);
    m_motion.setGeometryTwips(c.Text1, content);
    m_motion.pause(WaveMs);

    dismissOkCancel();
    hideAll({c.bt_sub, c.bt_content});
    // The texts are cleared only after OK and Cancel have left.
    c.Text2->clear();
    c.Text1->clear();

    slideLowerBar(marks.areaTop, marks.lowerBarTop);
    // The bars and panel2 are snapped to the lower values after the slide, since slideLowerBar
    // stops short of its target.
    m_motion.moveTwips(c.corner2, m_motion.geometryTwips(c.corner2).left(), marks.lowerBarTop);
    m_motion.moveTwips(c.h_bar2, m_motion.geometryTwips(c.h_bar2).left(), marks.lowerBarTop);
    QRect panel = m_motion.geometryTwips(c.panel2);
    panel.moveTop(marks.lowerPanelTop);
    panel.setHeight(marks.lowerPanelHeight);
    m_motion.setGeometryTwips(c.panel2, panel);

    applyMode(PendingAction::None);
    // Lets the queued events of the new layout run before returning.
    QCoreApplication::processEvents();
}

void NoteAreaTransitions::openDeleteConfirm()
{
    const Form1Controls &c = m_motion.form().controls();
    hideAll({c.bt_ok, c.bt_cancel});
    // The pending action starts before bringInOkCancel, which reads it, so during the delete
    // confirmation the buttons never enter from above.
    m_motion.state().startPendingAction(PendingAction::DeleteConfirm);
    QRect content = m_motion.geometryTwips(c.Text1);
    // Text1 keeps its top and takes the confirmation height.
    content.setHeight(m_motion.form().layoutMarks().confirmContentHeight);
    m_motion.setGeometryTwips(c.Text1, content);
    for (QWidget *control : disabledForDeleteConfirm())
        control->setEnabled(false);
    m_motion.pause(WaveMs);
    c.msg_del->show();
    m_motion.pause(200);
    bringInOkCancel();
    applyMode(PendingAction::DeleteConfirm);
}

void NoteAreaTransitions::enableAfterDeleteConfirm()
{
    for (QWidget *control : disabledForDeleteConfirm())
        control->setEnabled(true);
}

void NoteAreaTransitions::closeDeleteConfirm()
{
    const Form1Controls &c = m_motion.form().controls();
    // The pending action ends first; setInteractive(false) shows the hourglass and holds the main
    // buttons disabled while OK and Cancel leave.
    m_motion.state().endPendingAction();
    m_motion.setInteractive(false);
    c.msg_del->hide();
    dismissOkCancel();
    m_motion.pause(WaveMs);
    // Re-enabling comes after the pause, and Text1 gets back its list-mode height before the
    // pointer returns.
    enableAfterDeleteConfirm();
    QRect content = m_motion.geometryTwips(c.Text1);
    content.setHeight(m_motion.form().layoutMarks().contentHeight);
    m_motion.setGeometryTwips(c.Text1, content);
    m_motion.setInteractive(true);
    applyMode(PendingAction::None);
}
