/*
 * Places every main-window control in twips for the two window states. normalLayout converts a
 * fixed pixel design and chains many rects to the edges of ones already placed, so later lines
 * read earlier entries of l.rect. fullScreenLayout starts from it, overrides the rects that
 * stretch or spread with the screen and keeps the others. marksFromLayout reads the transition
 * marks back from a placed layout.
 */
#include "core/layout/mainlayout.h"

#include "core/layout/twipsscale.h"

using enum MainControl;

namespace {

constexpr int ButtonHeight = 30;

// Converts pixel measures to twips on each axis, truncating every product.
struct Twips
{
    const TwipsScale &scale;

    int x(double pixels) const { return scale.toTwipsX(pixels); }
    int y(double pixels) const { return scale.toTwipsY(pixels); }
    // Each of the four values is converted on its own, so a right edge can differ by a twip from
    // converting left plus width at once: at 100 dpi, 14.4 twips a pixel, left 2 and width 2 give
    // 28 each, so the edge is at 56, while 4 pixels give 57.
    QRect rect(int left, int top, int width, int height) const
    {
        return {x(left), y(top), x(width), y(height)};
    }
};

// A rectangle in twips from its edges' values, so that the layout reads like its rules.
QRect place(int left, int top, int width, int height)
{
    return {left, top, width, height};
}

int rightOf(const QRect &r)
{
    // The exclusive right edge, one past QRect::right(), which gives left + width - 1, so rects
    // chained on it touch without overlap.
    return r.left() + r.width();
}

int bottomOf(const QRect &r)
{
    return r.top() + r.height();
}

} // namespace

MainLayout normalLayout(const TwipsScale &scale)
{
    const Twips t{scale};
    MainLayout l;
    l.window = {t.x(633), t.y(425)};
    l.rect[title0] = t.rect(8, 8, 31, 30);
    l.rect[title1] = place(t.x(64), l.rect[title0].top(), t.x(124), t.y(30));
    l.rect[scan1] = t.rect(56, 8, 137, 2);
    l.rect[Image1] = place(t.x(200), l.rect[title0].top(), t.x(425), l.rect[title0].height());

    l.rect[bt_show] = t.rect(16, 72, 150, ButtonHeight);
    const auto sideButton = [&](int top) {
        return place(l.rect[bt_show].left(), t.y(top), t.x(150), t.y(ButtonHeight));
    };
    l.rect[bt_op] = sideButton(120);
    l.rect[bt_help] = sideButton(168);
    l.rect[bt_about] = sideButton(216);
    l.rect[bt_date] = place(l.rect[bt_show].left(), t.y(272), t.x(45), t.y(ButtonHeight));
    l.rect[tdate_holder] = place(t.x(48), l.rect[bt_date].top(), t.x(121), t.y(ButtonHeight));
    l.rect[bt_min] = sideButton(336);
    l.rect[bt_end] = sideButton(384);

    // bt_add, bt_edit, bt_del and Image2 are placed relative to panel1's corner, at 0, 30, 60 and
    // 96 pixels down; Image2's 9 pixels end at the panel's 105.
    l.rect[panel1] = place(l.rect[Image1].left(), l.rect[bt_show].top(), t.x(90), t.y(105));
    l.rect[bt_add] = t.rect(0, 0, 90, 30);
    l.rect[bt_edit] = t.rect(0, 30, 90, 30);
    l.rect[bt_del] = t.rect(0, 60, 90, 35);
    l.rect[Image2] = t.rect(0, 96, 90, 9);
    // panel2 shares panel1's left and width. bt_content and bt_sub share its top corner, and
    // bt_lock and bt_print, at 106 and 136, fill it down to its height of 166.
    l.rect[panel2] = place(l.rect[panel1].left(), t.y(248), l.rect[panel1].width(), t.y(166));
    l.rect[bt_content] = t.rect(0, 0, 90, 50);
    l.rect[bt_sub] = t.rect(0, 0, 90, 30);
    l.rect[bt_lock] = t.rect(0, 106, 90, 30);
    l.rect[bt_print] = t.rect(0, 136, 90, 30);

    l.rect[corner1] = place(l.rect[Image1].left(), t.y(176), t.x(136), t.y(30));
    l.rect[corner2] = place(l.rect[Image1].left(), t.y(216), t.x(136), t.y(30));
    l.rect[h_bar1] = place(t.x(336), l.rect[corner1].top(), t.x(273), t.y(30));
    l.rect[h_bar2] = place(t.x(336), l.rect[corner2].top(), t.x(273), t.y(30));

    l.rect[List1] = place(t.x(304), l.rect[bt_show].top(), t.x(297), t.y(118));
    l.rect[Text1] = place(l.rect[List1].left(), t.y(248), l.rect[List1].width(), t.y(166));
    l.rect[Text2] = t.rect(304, 112, 297, 19);
    l.rect[msg_del] = t.rect(368, 346, 169, 21);
    l.rect[msg_max] = t.rect(320, 296, 266, 51);
    l.rect[msg_select] = t.rect(352, 312, 194, 21);
    l.rect[bt_ok] = t.rect(320, 376, 120, 30);
    l.rect[bt_cancel] = t.rect(472, 376, 120, 30);
    l.rect[hiddenImage] = t.rect(200, 72, 401, 337);
    return l;
}

MainLayout fullScreenLayout(const TwipsScale &scale, QSize screenPixels)
{
    const Twips t{scale};
    // Rects not set below keep their normal places: title0, title1, scan1, and the controls inside
    // both panels except bt_lock and bt_print.
    MainLayout l = normalLayout(scale);
    l.window = scale.toTwips(screenPixels);
    const int w = l.window.width();
    const int h = l.window.height();

    l.rect[Image1] = place(t.x(200), l.rect[title0].top(), w - t.x(208), l.rect[title0].height());
    l.rect[bt_show] = place(t.x(16), t.y(90), t.x(150), t.y(ButtonHeight));

    // The side column spreads over the height; on a tall screen part of the room goes to one
    // extra gap above the date button.
    const int extra = h > t.y(490) ? intPart((h - t.y(480)) * 0.3) : 0;
    // The room left below bt_show's top, after the seven buttons and a 40-pixel bottom margin,
    // splits into 7.5 gap units: three gaps of 1.5 s and three of s. In the example, s = (16200 -
    // 2700 - 1350 - 3150 - 600) / 7.5 = 1120, and bt_end ends at 15600, 600 twips above the
    // bottom.
    const int s = intPart((h - extra - l.rect[bt_show].top() - t.y(7 * ButtonHeight) - t.y(40)) / 7.5);
    const int s15 = intPart(1.5 * s);
    const int step = t.y(ButtonHeight);
    const auto sideButton = [&](int top) {
        return place(l.rect[bt_show].left(), top, t.x(150), t.y(ButtonHeight));
    };
    l.rect[bt_op] = sideButton(l.rect[bt_show].top() + step + s15);
    l.rect[bt_help] = sideButton(l.rect[bt_op].top() + step + s);
    l.rect[bt_about] = sideButton(l.rect[bt_help].top() + step + s);
    l.rect[bt_date] = place(l.rect[bt_show].left(), l.rect[bt_about].top() + step + extra + s15, t.x(45),
                            t.y(ButtonHeight));
    l.rect[tdate_holder] = place(t.x(48), l.rect[bt_date].top(), t.x(121), t.y(ButtonHeight));
    l.rect[bt_min] = sideButton(l.rect[bt_date].top() + step + s15);
    l.rect[bt_end] = sideButton(l.rect[bt_min].top() + step + s);

    l.rect[panel1] = place(l.rect[Image1].left(), l.rect[bt_show].top(), t.x(90),
                           l.rect[bt_help].top() + t.y(15) - l.rect[bt_show].top());
    l.rect[corner1].moveTo(l.rect[Image1].left(), bottomOf(l.rect[panel1]));
    // corner2 sits one and a half corner heights below corner1: a 450-twip corner puts it 675
    // twips down, leaving a gap of 225 twips.
    l.rect[corner2].moveTo(l.rect[Image1].left(),
                           l.rect[corner1].top() + intPart(1.5 * l.rect[corner1].height()));
    l.rect[h_bar1] =
        place(t.x(336), l.rect[corner1].top(), rightOf(l.rect[Image1]) - t.x(336) - t.x(20), t.y(30));
    // panel2 starts 2 pixels under corner2 and ends with bt_end's bottom, so the lower panel fills
    // what the side spacing leaves.
    const int panel2Top = bottomOf(l.rect[corner2]) + t.y(2);
    l.rect[panel2] = place(l.rect[panel1].left(), panel2Top, l.rect[panel1].width(),
                           l.rect[bt_end].top() + t.y(30) - panel2Top);
    l.rect[h_bar2] = place(l.rect[h_bar1].left(), l.rect[corner2].top(), l.rect[h_bar1].width(), t.y(30));
    // bt_lock and bt_print are relative to panel2, so this pins them 60 and 30 pixels above its
    // bottom.
    l.rect[bt_lock].moveTop(l.rect[panel2].height() - t.y(60));
    l.rect[bt_print].moveTop(l.rect[panel2].height() - t.y(30));

    // One twip less than half the bar keeps the list's last row clear of the bar's middle.
    l.rect[List1] =
        place(t.x(304), l.rect[bt_show].top(), rightOf(l.rect[h_bar1]) - t.x(304) - t.x(10),
              l.rect[h_bar1].top() - l.rect[panel1].top() + intPart(l.rect[h_bar1].height() / 2) - 1);
    l.rect[Text1] =
        place(l.rect[List1].left(), l.rect[panel2].top(), l.rect[List1].width(), l.rect[panel2].height());

    // Centres by a picture width 30 pixels larger than the width each message is placed with, so
    // its middle falls about 15 pixels left of the bar's middle.
    const auto centredOverBar = [&](int pictureWidth) {
        return l.rect[h_bar1].left() + intPart((l.rect[h_bar1].width() - t.x(pictureWidth)) / 2.0);
    };
    l.rect[msg_del] = place(centredOverBar(199), bottomOf(l.rect[Text1]) - t.y(66), t.x(169), t.y(21));
    l.rect[msg_max] =
        place(centredOverBar(296), l.rect[panel2].top() + intPart((l.rect[panel2].height() - t.y(51)) / 2.0),
              t.x(266), t.y(51));
    l.rect[msg_select] =
        place(centredOverBar(224), l.rect[panel2].top() + intPart((l.rect[panel2].height() - t.y(21)) / 2.0),
              t.x(194), t.y(21));

    // bt_cancel ends at Text1's right edge and bt_ok ends 30 pixels left of it, both on panel2's
    // last 30 pixels.
    l.rect[bt_ok].moveTo(rightOf(l.rect[Text1]) - t.x(2 * 120) - t.x(30), bottomOf(l.rect[panel2]) - t.y(30));
    l.rect[bt_cancel].moveTo(rightOf(l.rect[Text1]) - t.x(120), l.rect[bt_ok].top());
    l.rect[hiddenImage] = place(l.rect[Image1].left(), l.rect[bt_show].top(), l.rect[Image1].width(),
                                l.rect[bt_end].top() + t.y(30) - l.rect[bt_show].top());
    // Text2 keeps its normal left and height, widens to Text1's width, and drops to panel1's top
    // plus a corner height and 10 pixels.
    l.rect[Text2] = place(l.rect[Text2].left(), l.rect[panel1].top() + l.rect[corner2].height() + t.y(10),
                          l.rect[Text1].width(), l.rect[Text2].height());
    return l;
}

// The panel marks take the rows of bt_min and bt_end, confirmContentHeight is Text1's height less
// 71 pixels, and panelLeft stays at 48 pixels whatever the layout.
LayoutMarks marksFromLayout(const MainLayout &layout, const TwipsScale &scale)
{
    LayoutMarks marks;
    marks.okLeft = layout.rect[bt_ok].left();
    marks.okTop = layout.rect[bt_ok].top();
    marks.cancelLeft = layout.rect[bt_cancel].left();
    marks.cancelTop = layout.rect[bt_cancel].top();
    marks.panelOkTop = layout.rect[bt_min].top();
    marks.panelCancelTop = layout.rect[bt_end].top();
    marks.contentTop = layout.rect[Text1].top();
    marks.contentHeight = layout.rect[Text1].height();
    marks.confirmContentHeight = layout.rect[Text1].height() - scale.toTwipsY(71);
    marks.areaTop = layout.rect[bt_show].top();
    marks.lowerPanelTop = layout.rect[panel2].top();
    marks.lowerPanelHeight = layout.rect[panel2].height();
    marks.lowerBarTop = layout.rect[corner2].top();
    marks.sideLeft = layout.rect[bt_op].left();
    marks.opTop = layout.rect[bt_op].top();
    marks.helpTop = layout.rect[bt_help].top();
    marks.aboutTop = layout.rect[bt_about].top();
    marks.panelLeft = scale.toTwipsX(48);
    return marks;
}
