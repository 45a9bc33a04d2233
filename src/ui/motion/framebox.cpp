/*
 * Animates the frame box space1 in twips through Motion: growFrameBox puts it at panel1's left and
 * the area top, widens it to the right edge of h_bar1, then lengthens it to the lower panel's
 * bottom, and shrinkFrameBox narrows and hides it. Every step goes through Motion::pause, which
 * does not wait when animation is off, so the same code then jumps to the end size.
 */
#include "ui/motion/framebox.h"

#include "ui/forms/form1.h"
#include "ui/motion/motion.h"
#include "ui/skin/picturebutton.h"

#include <QLabel>

namespace {

constexpr int GrowPauseMs = 20;
constexpr double GrowFactor = 1.5;
constexpr double ShrinkFactor = 0.6;
constexpr int ShrunkWidth = 20;
const QSize RestSize(255, 450);

// Grows one measure by half again per step up to target; a measure too small to grow by half takes
// a twip more, so the loop always ends.
int grownTo(const Motion &motion, int measure, int target, const std::function<void(int)> &apply)
{
    while (measure < target) {
        motion.pause(GrowPauseMs);
        // From 20 toward 50 the steps are 30, 45, then 67, which is applied as 50.
        measure = qMax(measure + 1, intPart(GrowFactor * measure));
        apply(qMin(measure, target));
    }
    // The final apply also runs when measure already meets or exceeds target, so a larger box is
    // set back to target.
    apply(target);
    return target;
}

} // namespace

void growFrameBox(const Motion &motion)
{
    const Form1Controls &c = motion.form().controls();
    const LayoutMarks &marks = motion.form().layoutMarks();
    QLabel *box = c.space1;
    QRect r = motion.geometryTwips(box);
    const QRect panel1 = motion.geometryTwips(c.panel1);
    r.moveTo(panel1.left(), marks.areaTop);
    motion.setGeometryTwips(box, r);
    // With animation off the box stays hidden while it grows and appears only at the end.
    if (motion.animationOn())
        box->show();

    const QRect bar = motion.geometryTwips(c.h_bar1);
    const int targetWidth = bar.left() + bar.width() - panel1.left();
    grownTo(motion, r.width(), targetWidth, [&](int width) {
        r.setWidth(width);
        motion.setGeometryTwips(box, r);
    });
    motion.pause(100);
    const int targetHeight = marks.lowerPanelTop + marks.lowerPanelHeight - marks.areaTop;
    grownTo(motion, r.height(), targetHeight, [&](int height) {
        r.setHeight(height);
        motion.setGeometryTwips(box, r);
    });
    box->show();
    if (auto *about1 = motion.form().findChild<QWidget *>(QStringLiteral("about1")))
        about1->setGeometry(box->geometry());
}

void shrinkFrameBox(const Motion &motion)
{
    QLabel *box = motion.form().controls().space1;
    QRect r = motion.geometryTwips(box);
    if (motion.animationOn()) {
        // Each step keeps 0.6 of the width; the last step can go below 20, so the width is then
        // set to exactly 20.
        while (r.width() > ShrunkWidth) {
            motion.pause(GrowPauseMs);
            r.setWidth(intPart(ShrinkFactor * r.width()));
            motion.setGeometryTwips(box, r);
        }
        r.setWidth(ShrunkWidth);
        motion.setGeometryTwips(box, r);
    }
    box->hide();
    // Only the size is reset to 255 by 450 twips; the position stays where the box was.
    r.setSize(RestSize);
    motion.setGeometryTwips(box, r);
}
