/*
 * Checks the pure layout arithmetic that places the main window. It covers twip and pixel
 * conversion, the preset and full-screen layout marks, the control rectangles of a full-screen
 * layout, the side column on short screens, window placement, option-frame stacking, the frame's
 * border lines and the steps of a dialog unroll. Every case compares a function's result with
 * literal twip or pixel values, so a change to any rule in the layout code shows up as a changed
 * number here. No widgets are created.
 */
#include "core/layout/borderlines.h"
#include "core/layout/dialogunroll.h"
#include "core/layout/layoutmarks.h"
#include "core/layout/mainlayout.h"
#include "core/layout/optionframes.h"
#include "core/layout/twipsscale.h"
#include "core/layout/windowplacement.h"

#include <QTest>

using enum MainControl;

// Lets LayoutMarks travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(LayoutMarks)

namespace {

// Fifteen twips to a pixel on both axes, the scale the other expectations are written in.
const TwipsScale Standard(15.0, 15.0);

// Takes one value per LayoutMarks field, eighteen in all, in the order of the pointer list below;
// a shorter list would read past its end.
LayoutMarks marksOf(std::initializer_list<int> v)
{
    // In the order the layout table lists them.
    const auto *p = v.begin();
    LayoutMarks m;
    for (int *field :
         {&m.okLeft, &m.okTop, &m.cancelLeft, &m.cancelTop, &m.panelOkTop, &m.panelCancelTop, &m.contentTop,
          &m.contentHeight, &m.confirmContentHeight, &m.areaTop, &m.lowerPanelTop, &m.lowerPanelHeight,
          &m.lowerBarTop, &m.sideLeft, &m.opTop, &m.helpTop, &m.aboutTop, &m.panelLeft})
        *field = *p++;
    return m;
}

} // namespace

class TestMainLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void twipsConversion()
    {
        const TwipsScale odd = TwipsScale::fromDpi(110, 96); // 13.09... twips a pixel across, 15 down
        // 320 x 13.09... = 4189.09, and the fraction is dropped.
        QCOMPARE(odd.toTwipsX(320), 4189);                   // truncated, not rounded
        QCOMPARE(odd.toTwipsY(320), 4800);
        // Pixel conversion is not plain truncation: 4189 / 13.0909 = 319.99 comes back as 320.
        QCOMPARE(odd.toPixelsX(4189), 320);
        QCOMPARE(Standard.toPixelsY(1769), 118); // a twip short of a pixel still shows the pixel
        // intPart goes toward negative infinity, so -2.5 gives -3 rather than -2.
        QCOMPARE(intPart(-2.5), -3);
    }

    void marks_data()
    {
        QTest::addColumn<LayoutMarks>("actual");
        QTest::addColumn<LayoutMarks>("expected");
        QTest::newRow("normal") << presetLayoutMarks(Standard)
                                << marksOf({4800, 5640, 7080, 5640, 5040, 5760, 3720, 2490, 1260, 1080, 3720,
                                            2490, 3240, 240, 1800, 2520, 3240, 720});
        // At 120 dpi every mark is 12/15 of the standard one, for example 4800 x 0.8 = 3840 and
        // 5640 x 0.8 = 4512.
        QTest::newRow("normal, 120 dpi") << presetLayoutMarks(TwipsScale::fromDpi(120, 120))
                                         << marksOf({3840, 4512, 5664, 4512, 4032, 4608, 2976, 1992, 1008,
                                                     864, 2976, 1992, 2592, 192, 1440, 2016, 2592, 576});
        // Full-screen marks come from a built layout rather than the preset. Between the two
        // screen sizes, sideLeft (240), areaTop (1350) and panelLeft (720) stay the same, while
        // okLeft grows by 24180 - 10740 = 13440 twips, which is 896 pixels x 15.
        QTest::newRow("full screen 1024x768")
            << marksFromLayout(fullScreenLayout(Standard, {1024, 768}), Standard)
            << marksOf({10740, 10467, 12990, 10467, 9334, 10467, 5337, 5580, 4515, 1350, 5337, 5580, 4857,
                        240, 2824, 3957, 5090, 720});
        QTest::newRow("full screen 1920x1080")
            << marksFromLayout(fullScreenLayout(Standard, {1920, 1080}), Standard)
            << marksOf({24180, 15150, 26430, 15150, 13580, 15150, 6430, 9170, 8105, 1350, 6430, 9170, 5950,
                        240, 3480, 5050, 6620, 720});
    }
    void marks()
    {
        QFETCH(LayoutMarks, actual);
        QFETCH(LayoutMarks, expected);
        QCOMPARE(actual, expected);
    }

    void fullScreenPlaces()
    {
        const MainLayout l = fullScreenLayout(Standard, {1024, 768});
        // The window is the screen in twips: 1024 x 15 by 768 x 15.
        QCOMPARE(l.window, QSize(15360, 11520));
        // Image1 stops 120 twips (8 pixels) short of the right edge: 3000 + 12240 = 15240 = 15360
        // - 120.
        QCOMPARE(l.rect[Image1], QRect(3000, 120, 12240, 450));
        QCOMPARE(l.rect[bt_date].top(), 7860);
        QCOMPARE(l.rect[tdate_holder], QRect(720, 7860, 1815, 450));
        // panel1 ends at 1350 + 2832 = 4182, the top of both corner1 and h_bar1.
        QCOMPARE(l.rect[panel1], QRect(3000, 1350, 1350, 2832));
        QCOMPARE(l.rect[corner1].topLeft(), QPoint(3000, 4182));
        QCOMPARE(l.rect[h_bar1], QRect(5040, 4182, 9900, 450));
        // The lower bar sits 225 twips below the upper one: 4182 + 450 + 225 = 4857, which is the
        // lowerBarTop mark.
        QCOMPARE(l.rect[h_bar2], QRect(5040, 4857, 9900, 450));
        QCOMPARE(l.rect[bt_lock].top(), 4680);
        QCOMPARE(l.rect[bt_print].top(), 5130);
        QCOMPARE(l.rect[List1], QRect(4560, 1350, 10230, 3056));
        QCOMPARE(l.rect[Text1], QRect(4560, 5337, 10230, 5580));
        QCOMPARE(l.rect[msg_del], QRect(8497, 9927, 2535, 315));
        // Message places are written as an offset from h_bar1's left and Text1's top.
        QCOMPARE(l.rect[msg_max], QRect(5040 + 2730, 5337 + 2407, 3990, 765));
        QCOMPARE(l.rect[msg_select], QRect(5040 + 3270, 5337 + 2632, 2910, 315));
        // hiddenImage runs from panel1's top to Text1's bottom: 1350 + 9567 = 5337 + 5580.
        QCOMPARE(l.rect[hiddenImage], QRect(3000, 1350, 12240, 9567));
        QCOMPARE(l.rect[Text2], QRect(4560, 1950, 10230, 285));
        // The side column ends where the lower panel does.
        QCOMPARE(l.rect[bt_end].top() + l.rect[bt_end].height(),
                 l.rect[panel2].top() + l.rect[panel2].height());
    }

    // Each expected top is spelled out as the sum of the side column's steps, so a failing row
    // shows which step moved.
    void fullScreenSideColumnOnSmallScreens_data()
    {
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<int>("opTop");
        QTest::addColumn<int>("dateTop");
        // 490 pixels or less: no extra gap above the date button.
        // s = Int((7350 - 1350 - 3150 - 600) / 7.5) = 300.
        QTest::newRow("490") << 490 << 1350 + 450 + 450 << 1350 + 450 + 450 + 2 * (450 + 300) + 450 + 450;
        // One pixel more: the extra gap is Int(165 x 0.3) = 49 twips, s = Int(2216 / 7.5) = 295.
        QTest::newRow("491") << 491 << 1350 + 450 + 442
                             << 1350 + 450 + 442 + 2 * (450 + 295) + 450 + 49 + 442;
        // Too small for the buttons: the unit goes negative and the buttons overlap.
        QTest::newRow("300") << 300 << 1350 + 450 - 120 << 1350 + 450 - 120 + 2 * (450 - 80) + 450 - 120;
    }
    void fullScreenSideColumnOnSmallScreens()
    {
        QFETCH(int, screenHeight);
        // Only the height varies; the width is held at 800 pixels.
        const MainLayout l = fullScreenLayout(Standard, {800, screenHeight});
        QTEST(l.rect[bt_op].top(), "opTop");
        QTEST(l.rect[bt_date].top(), "dateTop");
    }

    // The normal window is 9495 x 6375 twips (633 x 425 pixels), and an 800 x 600 screen is 12000
    // x 9000 twips. The rows probe the edges of those sizes: a last place is kept while any twip
    // of the window is on the screen, and is dropped to (0, 0) otherwise.
    void windowPlacement_data()
    {
        QTest::addColumn<bool>("lastLocation");
        QTest::addColumn<QPoint>("last");
        QTest::addColumn<QSize>("screenPixels");
        QTest::addColumn<QPoint>("expected");
        const QSize screen(800, 600);
        // A negative y is kept because the bottom edge is still on screen: -200 + 6375 > 0.
        QTest::newRow("last place kept") << true << QPoint(300, -200) << screen << QPoint(300, -200);
        QTest::newRow("wholly left") << true << QPoint(-9495, 100) << screen << QPoint(0, 0);
        QTest::newRow("a twip still on screen") << true << QPoint(-9494, 100) << screen << QPoint(-9494, 100);
        QTest::newRow("wholly above") << true << QPoint(100, -6375) << screen << QPoint(0, 0);
        QTest::newRow("beyond the right") << true << QPoint(12000, 100) << screen << QPoint(0, 0);
        QTest::newRow("beyond the bottom") << true << QPoint(100, 9000) << screen << QPoint(0, 0);
        QTest::newRow("last row of the screen") << true << QPoint(100, 8999) << screen << QPoint(100, 8999);
        // With no last place, a screen of 634 pixels still falls back to (0, 0), even though 634 x
        // 15 = 9510 is wider than the window.
        QTest::newRow("narrow screen") << false << QPoint(300, 300) << QSize(634, 600) << QPoint(0, 0);
        // Centring: (9525 - 9495) / 2 = 15 and (9000 - 6375) / 2 = 1312.5, truncated to 1312.
        QTest::newRow("just wide enough") << false << QPoint() << QSize(635, 600) << QPoint(15, 1312);
        // (12000 - 9495) / 2 = 1252.5 gives 1252, and (12000 - 6375) / 2 = 2812.5 gives 2812.
        QTest::newRow("centred") << false << QPoint() << QSize(800, 800) << QPoint(1252, 2812);
        QTest::newRow("narrow screen, last place")
            << true << QPoint(30, 45) << QSize(400, 300) << QPoint(30, 45);
    }
    void windowPlacement()
    {
        QFETCH(bool, lastLocation);
        QFETCH(QPoint, last);
        QFETCH(QSize, screenPixels);
        // The request pairs the saved place with the normal window's size and the screen, all in
        // twips.
        const WindowPlacementRequest request{lastLocation, last, normalLayout(Standard).window,
                                             Standard.toTwips(screenPixels)};
        QTEST(placeMainWindow(request, Standard), "expected");
    }

    void optionFrames()
    {
        // The three frames stack downward from (3660, 1361), each 281 twips below the bottom of
        // the one before.
        const OptionFramePlaces p =
            placeOptionFrames(normalLayout(Standard), {4815, 1515}, {4815, 675}, {4815, 1815});
        QCOMPARE(p.screenFrame.topLeft(), QPoint(3660, 1361));
        QCOMPARE(p.fontFrame.topLeft(), QPoint(3660, 1361 + 1515 + 281));
        QCOMPARE(p.dateFrame.topLeft(), QPoint(3660, 1361 + 1515 + 281 + 675 + 281));

        // Frames bigger than the note area start at its corner, not before it.
        const MainLayout tiny = fullScreenLayout(Standard, {300, 200});
        // A 300 x 200 screen with frames of 9000 twips each checks the clamp toward the area's
        // corner.
        const OptionFramePlaces cramped = placeOptionFrames(tiny, {9000, 9000}, {9000, 9000}, {9000, 9000});
        QCOMPARE(cramped.screenFrame.topLeft(), QPoint(tiny.rect[Image1].left(), tiny.rect[bt_show].top()));
        QCOMPARE(cramped.fontFrame.left(), tiny.rect[Image1].left());
    }

    void borderLines()
    {
        const auto lines = frameBorderLines({633, 425});
        // For a 633 x 425 frame, the right line is at x = 631 and the bottom line at y = 423, two
        // pixels inside the size.
        QCOMPARE(lines[0].line, QLine(1, 2, 1, 423));
        QCOMPARE(lines[1].line, QLine(1, 1, 631, 1));
        QCOMPARE(lines[2].line, QLine(631, 1, 631, 423));
        QCOMPARE(lines[3].line, QLine(1, 423, 632, 423));
        // Colour indices are checked in line order: left, top, right, bottom.
        QCOMPARE((QList<int>{lines[0].colourIndex, lines[1].colourIndex, lines[2].colourIndex,
                             lines[3].colourIndex}),
                 (QList<int>{15, 7, 7, 8}));
    }

    void dialogUnroll()
    {
        // The second value of each step is Int(218 x k / 7) for k = 1 to 7. The first is (800 -
        // that) / 2, truncated: (800 - 31) / 2 = 384.5 gives 384, and (800 - 218) / 2 = 291. The
        // growing height stays centred in 800.
        const QList<UnrollStep> steps = dialogUnrollSteps(218, 800);
        QCOMPARE(steps.size(), 7);
        QCOMPARE(steps.first(), (UnrollStep{384, 31}));
        QCOMPARE(steps.at(3), (UnrollStep{338, 124})); // Int(218 x 4 / 7) = 124
        QCOMPARE(steps.last(), (UnrollStep{291, 218}));
    }
};

// The layout functions need no application object, so the test runs without one.
QTEST_APPLESS_MAIN(TestMainLayout)
#include "tst_mainlayout.moc"
