/*
 * Pins the number rules behind the hide animations, worked in twips on the normal 6015 x 5055
 * area, whose half height 2527 serves below as the horizon and the ring limit. Grid line offsets
 * and fan lines, text size steps, ring radii, helix levels, and target zoom sizes and placement
 * are compared with fixed values, as are the shading grays. The dissolve colour sequence is
 * checked over a seeded random run. Several lists are built step by step from the value before, so
 * a change to one rounding shifts every later entry.
 */
#include "core/hide/animationshading.h"
#include "core/hide/animationsteps.h"
#include "services/mersennerandom.h"

#include <QTest>

// The normal layout's drawing area: 401 x 337 pixels at 15 twips a pixel.
constexpr int AreaWidth = 6015;
constexpr int AreaHeight = 5055;

class TestAnimationSteps final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gridOffsets();
    void gridLinesSlideDownAndComeBack();
    void gridFanEndsOnTheEdges_data();
    void gridFanEndsOnTheEdges();
    void textSizeSequences_data();
    void textSizeSequences();
    void ringBurstRadii();
    void ringBurstOnASmallAreaStartsWithTheArc();
    void wedgeHelixLevels();
    void targetZoomShrinksInTwentySixFrames();
    void targetPictureStaysInsideTheArea_data();
    void targetPictureStaysInsideTheArea();
    void grays_data();
    void grays();
    void dissolveColourNeverRepeats();
};

void TestAnimationSteps::gridOffsets()
{
    // Offsets grow by about 1.4 each step from 10, and the trailing 0 is the horizon line itself.
    const QList<int> expected{10,  14,  19,  26,  36,  50,   70,   98,   137,
                              191, 267, 373, 522, 730, 1021, 1429, 2000, 0};
    QCOMPARE(gridCrossOffsets(2527), expected);
    QCOMPARE(gridCrossOffsets(10), QList<int>{0}); // no line fits below a tiny horizon
    // An enormous horizon still yields only 47 moving lines plus the horizon.
    QCOMPARE(gridCrossOffsets(1'000'000'000).size(), 47 + 1);
}

void TestAnimationSteps::gridLinesSlideDownAndComeBack()
{
    QCOMPARE(nextGridOffset(0, 2527), 0); // the horizon line never moves
    // In these cases a line below the horizon moves down by a tenth, rounded down: 10 becomes 11,
    // 2000 becomes 2200 and 2297 becomes 2526.
    QCOMPARE(nextGridOffset(10, 2527), 11);
    QCOMPARE(nextGridOffset(2000, 2527), 2200);
    // 2300 would pass 2527 (2300 plus 230 is 2530), so the line starts over at 10.
    QCOMPARE(nextGridOffset(2300, 2527), 10);
    QCOMPARE(nextGridOffset(2297, 2527), 2526);
}

void TestAnimationSteps::gridFanEndsOnTheEdges_data()
{
    QTest::addColumn<int>("s");
    QTest::addColumn<QLine>("expected");
    // Upper ends spread a sixth of the half width apart on the horizon; the outer lines leave the
    // area through its sides (no higher than the horizon), the inner ones end on the bottom edge.
    // Negative halves round down: -1503.5 gives -1504.
    QTest::newRow("-5") << -5 << QLine(501, 2527, 0, 2528);
    QTest::newRow("-3") << -3 << QLine(1503, 2527, 0, 3551);
    QTest::newRow("-2") << -2 << QLine(2004, 2527, 0, 5055);
    // The centre line drops straight down from x 3007, half of 6015 rounded down.
    QTest::newRow("0") << 0 << QLine(3007, 2527, 3007, 5055);
    QTest::newRow("1") << 1 << QLine(3508, 2527, 4510, 5055);
    QTest::newRow("2") << 2 << QLine(4009, 2527, 6014, 5055);
    QTest::newRow("4") << 4 << QLine(5011, 2527, 6015, 5055 - 2255);
    QTest::newRow("5") << 5 << QLine(5512, 2527, 6015, 2528);
}

void TestAnimationSteps::gridFanEndsOnTheEdges()
{
    QFETCH(int, s);
    QFETCH(QLine, expected);
    QCOMPARE(gridFanLine(s, AreaWidth, AreaHeight), expected);
}

void TestAnimationSteps::textSizeSequences_data()
{
    QTest::addColumn<double>("growth");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("seconds") << SecondsGrowth << SecondsSizeLimit
                             << QList<int>{8, 10, 13, 16, 20, 26, 33, 42, 54, 70, 91, 118, 153, 198};
    QTest::newRow("letters") << LettersGrowth << LettersSizeLimit
                             << QList<int>{8,  9,  10, 12, 14, 16,  19,  22,  26,  31, 37,
                                           44, 52, 62, 74, 88, 105, 126, 151, 181, 217};
}

void TestAnimationSteps::textSizeSequences()
{
    QFETCH(double, growth);
    QFETCH(int, limit);
    QFETCH(QList<int>, expected);
    QList<int> sizes;
    // Each size is grown from the one before and kept while it does not pass the limit, so the
    // first size over the limit ends the list.
    for (int size = 8; size <= limit; size = grownTextSize(size, growth))
        sizes.append(size);
    QCOMPARE(sizes, expected);
}

void TestAnimationSteps::ringBurstRadii()
{
    RingGrowth ring;
    QList<int> radii{ring.radius};
    // Each radius is appended before the edge test, so the list ends with the first radius that
    // reaches the edge.
    while (!ringReachedEdge(ring.radius, 2527)) {
        ring = grownRing(ring);
        radii.append(ring.radius);
    }
    QCOMPARE(radii, (QList<int>{100, 525, 886, 1193, 1454, 1676, 1865, 2025, 2161, 2277}));

    // The step shrinks to 100 and stays there.
    RingGrowth slow{100, 101};
    slow = grownRing(slow);
    QCOMPARE(slow.step, 100.0);
    QCOMPARE(slow.radius, 200);
}

void TestAnimationSteps::ringBurstOnASmallAreaStartsWithTheArc()
{
    // A ring of radius 100 already counts as at the edge with a limit of 112, so on a small area
    // the burst begins with the arc.
    QVERIFY(ringReachedEdge(100, 112));
    QVERIFY(!ringReachedEdge(100, 113));
}

void TestAnimationSteps::wedgeHelixLevels()
{
    QCOMPARE(helixLevelCount(AreaHeight), 18);
    QCOMPARE(helixLevelCount(269), 0);
    const int levels = helixLevelCount(AreaHeight);
    // The levels share the span from 900 down to 600 above the bottom, 3555 twips, so each sits
    // 3555 / 18 = 197 below the one before and the last sits at 4455.
    QCOMPARE(helixLevelY(1, levels, AreaHeight), 900 + 3555 / 18);
    QCOMPARE(helixLevelY(levels, levels, AreaHeight), AreaHeight - 600);
}

void TestAnimationSteps::targetZoomShrinksInTwentySixFrames()
{
    const QList<int> sizes = targetZoomSizes(5055);
    QCOMPARE(sizes.size(), 26);
    // Sizes fall by 180 each frame: 5055 - 180 = 4875, and an area of 401 gives the single size
    // 221 while 400 gives none.
    QCOMPARE(sizes.first(), 4875);
    QCOMPARE(sizes.last(), 375);
    QVERIFY(targetZoomSizes(400).isEmpty());
    QCOMPARE(targetZoomSizes(401), QList<int>{221});
}

void TestAnimationSteps::targetPictureStaysInsideTheArea_data()
{
    QTest::addColumn<QPointF>("target");
    QTest::addColumn<int>("size");
    QTest::addColumn<QRect>("expected");
    // The picture is a square of the given side centred on the target and moved back inside the
    // area where it would cross an edge: centred at 400, 450 it would start at -100, -50, so it is
    // moved to 0, 0.
    QTest::newRow("centred") << QPointF(3000, 2500) << 1000 << QRect(2500, 2000, 1000, 1000);
    QTest::newRow("near the top left") << QPointF(400, 450) << 1000 << QRect(0, 0, 1000, 1000);
    QTest::newRow("near the bottom right") << QPointF(5615, 4655) << 1000 << QRect(5015, 4055, 1000, 1000);
    QTest::newRow("full size") << QPointF(400, 400) << 5055 << QRect(0, 0, 5055, 5055);
}

void TestAnimationSteps::targetPictureStaysInsideTheArea()
{
    QFETCH(QPointF, target);
    QFETCH(int, size);
    QFETCH(QRect, expected);
    QCOMPARE(targetPictureRect(target, size, AreaWidth, AreaHeight), expected);
}

void TestAnimationSteps::grays_data()
{
    // The values are worked out while the rows are built, so the test body only compares two
    // numbers.
    QTest::addColumn<int>("phaseGrayValue");
    QTest::addColumn<int>("expected");
    QTest::newRow("arc at phase 0: white") << phaseGray(0) << 255;
    QTest::newRow("arc at 20: black") << phaseGray(20) << 0;
    QTest::newRow("arc at 30") << phaseGray(30) << 127;
    QTest::newRow("arc at 31: white") << phaseGray(31) << 255;
    QTest::newRow("trailing wedge at 31: not yet white") << trailingWedgeGray(31) << 140;
    QTest::newRow("trailing wedge at 32: white") << trailingWedgeGray(32) << 255;
    QTest::newRow("slowest star") << driftStarGray(20) << 85;
    QTest::newRow("slow star") << driftStarGray(39) << 165;
    QTest::newRow("fast star") << driftStarGray(40) << 255;
    QTest::newRow("warp star at the centre") << warpStarGray(0, 2527) << 0;
    QTest::newRow("warp star half way") << warpStarGray(1263.5, 2527) << 193;
    QTest::newRow("warp star at the reach") << warpStarGray(2527, 2527) << 255;
}

void TestAnimationSteps::grays()
{
    QFETCH(int, phaseGrayValue);
    QFETCH(int, expected);
    QCOMPARE(phaseGrayValue, expected);
}

void TestAnimationSteps::dissolveColourNeverRepeats()
{
    MersenneRandom random;
    random.seed(99);
    int previous = 0;
    int blacks = 0;
    for (int pass = 0; pass < 10000; ++pass) {
        // Starting from 0, each colour comes from 0 to 15 and must differ from the one before.
        const int colour = nextDissolveColour(previous, random);
        QVERIFY(colour >= 0 && colour <= 15);
        if (previous == 0)
            QVERIFY(colour != 0);
        // The one exception: a drawn 14 after 14 steps on to 0, black.
        QVERIFY2(colour != previous, qPrintable(QString::number(colour)));
        if (colour == 0)
            ++blacks;
        previous = colour;
    }
    QVERIFY(blacks > 2500 && blacks < 5000); // black on about every other pass
}

QTEST_GUILESS_MAIN(TestAnimationSteps)
#include "tst_animationsteps.moc"
