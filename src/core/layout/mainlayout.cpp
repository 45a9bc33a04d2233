#include "core/layout/mainlayout.h"

#include "core/layout/twipsscale.h"

namespace {

constexpr int ButtonHeight = 30;

// Converts pixel measures to twips on each axis, truncating every product.
struct Twips
{
    const TwipsScale &scale;

    int x(double pixels) const { return scale.toTwipsX(pixels); }
    int y(double pixels) const { return scale.toTwipsY(pixels); }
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
    l.title0 = t.rect(8, 8, 31, 30);
    l.title1 = place(t.x(64), l.title0.top(), t.x(124), t.y(30));
    l.scan1 = t.rect(56, 8, 137, 2);
    l.image1 = place(t.x(200), l.title0.top(), t.x(425), l.title0.height());

    l.btShow = t.rect(16, 72, 150, ButtonHeight);
    const auto sideButton = [&](int top) {
        return place(l.btShow.left(), t.y(top), t.x(150), t.y(ButtonHeight));
    };
    l.btOp = sideButton(120);
    l.btHelp = sideButton(168);
    l.btAbout = sideButton(216);
    l.btDate = place(l.btShow.left(), t.y(272), t.x(45), t.y(ButtonHeight));
    l.tdateHolder = place(t.x(48), l.btDate.top(), t.x(121), t.y(ButtonHeight));
    l.btMin = sideButton(336);
    l.btEnd = sideButton(384);

    l.panel1 = place(l.image1.left(), l.btShow.top(), t.x(90), t.y(105));
    l.btAdd = t.rect(0, 0, 90, 30);
    l.btEdit = t.rect(0, 30, 90, 30);
    l.btDel = t.rect(0, 60, 90, 35);
    l.image2 = t.rect(0, 96, 90, 9);
    l.panel2 = place(l.panel1.left(), t.y(248), l.panel1.width(), t.y(166));
    l.btContent = t.rect(0, 0, 90, 50);
    l.btSub = t.rect(0, 0, 90, 30);
    l.btLock = t.rect(0, 106, 90, 30);
    l.btPrint = t.rect(0, 136, 90, 30);

    l.corner1 = place(l.image1.left(), t.y(176), t.x(136), t.y(30));
    l.corner2 = place(l.image1.left(), t.y(216), t.x(136), t.y(30));
    l.hBar1 = place(t.x(336), l.corner1.top(), t.x(273), t.y(30));
    l.hBar2 = place(t.x(336), l.corner2.top(), t.x(273), t.y(30));

    l.list1 = place(t.x(304), l.btShow.top(), t.x(297), t.y(118));
    l.text1 = place(l.list1.left(), t.y(248), l.list1.width(), t.y(166));
    l.text2 = t.rect(304, 112, 297, 19);
    l.msgDel = t.rect(368, 346, 169, 21);
    l.msgMax = t.rect(320, 296, 266, 51);
    l.msgSelect = t.rect(352, 312, 194, 21);
    l.btOk = t.rect(320, 376, 120, 30);
    l.btCancel = t.rect(472, 376, 120, 30);
    l.hiddenImage = t.rect(200, 72, 401, 337);
    return l;
}

MainLayout fullScreenLayout(const TwipsScale &scale, QSize screenPixels)
{
    const Twips t{scale};
    MainLayout l = normalLayout(scale);
    l.window = scale.toTwips(screenPixels);
    const int w = l.window.width();
    const int h = l.window.height();

    l.image1 = place(t.x(200), l.title0.top(), w - t.x(208), l.title0.height());
    l.btShow = place(t.x(16), t.y(90), t.x(150), t.y(ButtonHeight));

    // The side column spreads over the height; on a tall screen part of the room goes to one
    // extra gap above the date button.
    const int extra = h > t.y(490) ? intPart((h - t.y(480)) * 0.3) : 0;
    const int s = intPart((h - extra - l.btShow.top() - t.y(7 * ButtonHeight) - t.y(40)) / 7.5);
    const int s15 = intPart(1.5 * s);
    const int step = t.y(ButtonHeight);
    const auto sideButton = [&](int top) { return place(l.btShow.left(), top, t.x(150), t.y(ButtonHeight)); };
    l.btOp = sideButton(l.btShow.top() + step + s15);
    l.btHelp = sideButton(l.btOp.top() + step + s);
    l.btAbout = sideButton(l.btHelp.top() + step + s);
    l.btDate = place(l.btShow.left(), l.btAbout.top() + step + extra + s15, t.x(45), t.y(ButtonHeight));
    l.tdateHolder = place(t.x(48), l.btDate.top(), t.x(121), t.y(ButtonHeight));
    l.btMin = sideButton(l.btDate.top() + step + s15);
    l.btEnd = sideButton(l.btMin.top() + step + s);

    l.panel1 = place(l.image1.left(), l.btShow.top(), t.x(90), l.btHelp.top() + t.y(15) - l.btShow.top());
    l.corner1.moveTo(l.image1.left(), bottomOf(l.panel1));
    l.corner2.moveTo(l.image1.left(), l.corner1.top() + intPart(1.5 * l.corner1.height()));
    l.hBar1 = place(t.x(336), l.corner1.top(), rightOf(l.image1) - t.x(336) - t.x(20), t.y(30));
    const int panel2Top = bottomOf(l.corner2) + t.y(2);
    l.panel2 = place(l.panel1.left(), panel2Top, l.panel1.width(), l.btEnd.top() + t.y(30) - panel2Top);
    l.hBar2 = place(l.hBar1.left(), l.corner2.top(), l.hBar1.width(), t.y(30));
    l.btLock.moveTop(l.panel2.height() - t.y(60));
    l.btPrint.moveTop(l.panel2.height() - t.y(30));

    // One twip less than half the bar keeps the list's last row clear of the bar's middle.
    l.list1 = place(t.x(304), l.btShow.top(), rightOf(l.hBar1) - t.x(304) - t.x(10),
                    l.hBar1.top() - l.panel1.top() + intPart(l.hBar1.height() / 2) - 1);
    l.text1 = place(l.list1.left(), l.panel2.top(), l.list1.width(), l.panel2.height());

    const auto centredOverBar = [&](int pictureWidth) {
        return l.hBar1.left() + intPart((l.hBar1.width() - t.x(pictureWidth)) / 2.0);
    };
    l.msgDel = place(centredOverBar(199), bottomOf(l.text1) - t.y(66), t.x(169), t.y(21));
    l.msgMax = place(centredOverBar(296), l.panel2.top() + intPart((l.panel2.height() - t.y(51)) / 2.0),
                     t.x(266), t.y(51));
    l.msgSelect = place(centredOverBar(224), l.panel2.top() + intPart((l.panel2.height() - t.y(21)) / 2.0),
                        t.x(194), t.y(21));

    l.btOk.moveTo(rightOf(l.text1) - t.x(2 * 120) - t.x(30), bottomOf(l.panel2) - t.y(30));
    l.btCancel.moveTo(rightOf(l.text1) - t.x(120), l.btOk.top());
    l.hiddenImage =
        place(l.image1.left(), l.btShow.top(), l.image1.width(), l.btEnd.top() + t.y(30) - l.btShow.top());
    l.text2 = place(l.text2.left(), l.panel1.top() + l.corner2.height() + t.y(10), l.text1.width(),
                    l.text2.height());
    return l;
}

LayoutMarks marksFromLayout(const MainLayout &layout, const TwipsScale &scale)
{
    LayoutMarks marks;
    marks.okLeft = layout.btOk.left();
    marks.okTop = layout.btOk.top();
    marks.cancelLeft = layout.btCancel.left();
    marks.cancelTop = layout.btCancel.top();
    marks.panelOkTop = layout.btMin.top();
    marks.panelCancelTop = layout.btEnd.top();
    marks.contentTop = layout.text1.top();
    marks.contentHeight = layout.text1.height();
    marks.confirmContentHeight = layout.text1.height() - scale.toTwipsY(71);
    marks.areaTop = layout.btShow.top();
    marks.lowerPanelTop = layout.panel2.top();
    marks.lowerPanelHeight = layout.panel2.height();
    marks.lowerBarTop = layout.corner2.top();
    marks.sideLeft = layout.btOp.left();
    marks.opTop = layout.btOp.top();
    marks.helpTop = layout.btHelp.top();
    marks.aboutTop = layout.btAbout.top();
    marks.panelLeft = scale.toTwipsX(48);
    return marks;
}
