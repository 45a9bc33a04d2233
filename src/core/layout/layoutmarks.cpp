/*
 * Converts the normal layout's fixed pixel places to twips, each axis on its own scale and
 * floored.
 */
#include "core/layout/layoutmarks.h"

#include "core/layout/twipsscale.h"

LayoutMarks presetLayoutMarks(const TwipsScale &scale)
{
    const auto x = [&](int pixels) { return scale.toTwipsX(pixels); };
    const auto y = [&](int pixels) { return scale.toTwipsY(pixels); };
    LayoutMarks marks;
    // The pixel values match the controls marksFromLayout reads: bt_ok at 320, 376, bt_min at 336,
    // bt_end at 384, and Text1 and panel2 from 248, 166 high.
    marks.okLeft = x(320);
    marks.okTop = y(376);
    marks.cancelLeft = x(472);
    marks.cancelTop = y(376);
    marks.panelOkTop = y(336);
    marks.panelCancelTop = y(384);
    marks.contentTop = y(248);
    marks.contentHeight = y(166);
    marks.confirmContentHeight = y(84);
    marks.areaTop = y(72);
    marks.lowerPanelTop = y(248);
    marks.lowerPanelHeight = y(166);
    marks.lowerBarTop = y(216);
    marks.sideLeft = x(16);
    marks.opTop = y(120);
    marks.helpTop = y(168);
    marks.aboutTop = y(216);
    marks.panelLeft = x(48);
    return marks;
}
