/*
 * Tests DrawingSurface, which draws on a QImage using coordinates in twips, given the twips per
 * pixel along each axis. A fresh 201 x 201 black image is made before each test, and results are
 * read only after flush() or after the surface's scope ends. The checks cover the size in whole
 * twips, the inclusive corners of points and boxes, ellipse aspect, the angle rules for arcs and
 * line width. They also cover text measurement and placement, and repaint wiping everything.
 */
#include "ui/hide/drawingsurface.h"

#include <QImage>
#include <QRect>
#include <QTest>

#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

// The pixels that are not black, and the rectangle around them.
QRect litBounds(const QImage &image)
{
    // A null QRect grows to cover each lit pixel and stays empty when the image is all black.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(0, 0, 0))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

bool litNear(const QImage &image, QPoint at)
{
    // A 3 x 3 neighbourhood allows one pixel of rounding; the points passed must lie at least one
    // pixel inside the image.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (image.pixel(at + QPoint(dx, dy)) != qRgb(0, 0, 0))
                return true;
        }
    }
    return false;
}

} // namespace

// A 201 x 201 pixel image at 15 twips a pixel; its centre pixel (100, 100) is at 1500 twips.
class TestDrawingSurface final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void measuresInWholeTwips();
    void pointAndBoxIncludeTheirCorners();
    void ellipseHalfAxes_data();
    void ellipseHalfAxes();
    void arcAngleRules_data();
    void arcAngleRules();
    void lineWidth();
    void textGrowsWithItsSizeAndDrawsInItsBox();
    void repaintWipesEverything();

private:
    QImage m_image;
};

void TestDrawingSurface::init()
{
    m_image = QImage(201, 201, QImage::Format_RGB32);
    m_image.fill(Qt::black);
}

void TestDrawingSurface::measuresInWholeTwips()
{
    const DrawingSurface surface(m_image, 15, 12.5);
    // Width is 201 x 15 = 3015; height 201 x 12.5 = 2512.5 comes out as the whole number 2512.
    QCOMPARE(surface.width(), 3015);
    QCOMPARE(surface.height(), 2512);
}

void TestDrawingSurface::pointAndBoxIncludeTheirCorners()
{
    {
        DrawingSurface surface(m_image, 15, 15);
        // Twips divide down to pixels: 1514 / 15 = 100.9 gives column 100, and 29 / 15 gives row
        // 1.
        surface.point(1514, 29, Qt::white); // pixel (100, 1)
        surface.point(-1, 5000, Qt::white); // outside: nothing
        // Corners may come in either order: x runs 0 to 30 and y 45 to 90, which is pixels 0 to 2
        // and 3 to 6, both ends included.
        surface.filledBox(30, 45, 0, 90, Qt::red);
        surface.flush();
    }
    QCOMPARE(m_image.pixel(100, 1), qRgb(255, 255, 255));
    QCOMPARE(litBounds(m_image), QRect(0, 1, 101, 6)); // the box: pixels 0..2 x 3..6
    QCOMPARE(m_image.pixel(2, 6), qRgb(255, 0, 0));
    // Column 3 stays black, so the box ends at its corner pixel 2.
    QCOMPARE(m_image.pixel(3, 6), qRgb(0, 0, 0));
}

void TestDrawingSurface::ellipseHalfAxes_data()
{
    QTest::addColumn<double>("aspect");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("circle") << 1.0 << QRect(50, 50, 101, 101);
    // Aspect scales the vertical half axis: 0.3 x 50 = 15 pixels above and below row 100, 31 rows
    // in all.
    QTest::newRow("flat: aspect 0.3") << 0.3 << QRect(50, 85, 101, 31);
}

void TestDrawingSurface::ellipseHalfAxes()
{
    QFETCH(double, aspect);
    QFETCH(QRect, expected);
    {
        DrawingSurface surface(m_image, 15, 15);
        // The centre 1507 / 15 lands on pixel 100.
        surface.ellipse(1507, 1507, 750, Qt::white, aspect); // radius 50 pixels
    }
    const QRect bounds = litBounds(m_image);
    QVERIFY2(qAbs(bounds.left() - expected.left()) <= 1 && qAbs(bounds.right() - expected.right()) <= 1 &&
                 qAbs(bounds.top() - expected.top()) <= 1 && qAbs(bounds.bottom() - expected.bottom()) <= 1,
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(bounds.x())
                            .arg(bounds.y())
                            .arg(bounds.width())
                            .arg(bounds.height())));
}

void TestDrawingSurface::arcAngleRules_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<bool>("hasEnd");
    QTest::addColumn<QList<QPoint>>("lit");
    QTest::addColumn<QList<QPoint>>("dark");
    // Radius 80 pixels round (100, 100): 3 o'clock is (180, 100), 12 o'clock (100, 20).
    const QPoint east(180, 100), north(100, 20), west(20, 100), south(100, 180);
    const QPoint halfwayEast(140, 100), halfwayNorth(100, 60);
    // Angles are radians, counter-clockwise from 3 o'clock with up toward the top of the image;
    // halfwayEast staying dark shows that no radius line is drawn for positive angles.
    QTest::newRow("quarter arc: counter-clockwise from 3 to 12 o'clock")
        << 0.0 << Pi / 2 << true << QList<QPoint>{east, north} << QList<QPoint>{west, south, halfwayEast};
    // An end below the start wraps through angle 0, here from 6 o'clock round by 3 to 12.
    QTest::newRow("end before start runs through 3 o'clock")
        << 3 * Pi / 2 << Pi / 2 << true << QList<QPoint>{south, east, north} << QList<QPoint>{west};
    // With no end, the arc runs from the start to a full turn, here from 9 o'clock through 6 back
    // to 3.
    QTest::newRow("start only runs to the full turn")
        << Pi << 0.0 << false << QList<QPoint>{west, south} << QList<QPoint>{north, halfwayEast};
    // A negative angle counts by its size and adds a line from the centre; two negatives give a
    // pie wedge from just above 3 o'clock to 12.
    QTest::newRow("negative angles: a pie wedge with both radius lines")
        << -0.01 << -Pi / 2 << true << QList<QPoint>{north, halfwayEast, halfwayNorth} << QList<QPoint>{west};
    // Only the negative end gets its radius line, so the vertical one is drawn and the horizontal
    // one is not.
    QTest::newRow("one negative angle: one radius line")
        << 0.01 << -Pi / 2 << true << QList<QPoint>{halfwayNorth} << QList<QPoint>{halfwayEast};
    // -0.0 is treated as not negative, so again only the end's radius line appears.
    QTest::newRow("zero is never negative")
        << -0.0 << -Pi / 2 << true << QList<QPoint>{halfwayNorth} << QList<QPoint>{halfwayEast};
}

void TestDrawingSurface::arcAngleRules()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(bool, hasEnd);
    QFETCH(QList<QPoint>, lit);
    QFETCH(QList<QPoint>, dark);
    {
        DrawingSurface surface(m_image, 15, 15);
        // The radius 1200 is 80 pixels at 15 twips each.
        surface.arc(1507, 1507, 1200, Qt::white, 1.0, start,
                    hasEnd ? std::optional<double>(end) : std::nullopt);
    }
    for (const QPoint &at : std::as_const(lit))
        QVERIFY2(litNear(m_image, at), qPrintable(QStringLiteral("%1,%2 dark").arg(at.x()).arg(at.y())));
    for (const QPoint &at : std::as_const(dark))
        QVERIFY2(!litNear(m_image, at), qPrintable(QStringLiteral("%1,%2 lit").arg(at.x()).arg(at.y())));
}

void TestDrawingSurface::lineWidth()
{
    {
        DrawingSurface surface(m_image, 15, 15);
        // A line width of 3 gives a band three pixels tall, so the width is counted in pixels.
        surface.setLineWidth(3);
        surface.line(300, 1500, 2700, 1500, Qt::white);
    }
    QCOMPARE(litBounds(m_image).height(), 3);
}

void TestDrawingSurface::textGrowsWithItsSizeAndDrawsInItsBox()
{
    DrawingSurface surface(m_image, 15, 15);
    surface.setFont(QStringLiteral("arial"), 8);
    const QSizeF small = surface.textSize(QStringLiteral("42"));
    surface.setFont(QStringLiteral("arial"), 40);
    const QSizeF large = surface.textSize(QStringLiteral("42"));
    QVERIFY(small.width() > 0 && small.height() > 0);
    // The font size drives the measured size: going from 8 to 40 must more than triple both
    // dimensions.
    QVERIFY(large.width() > 3 * small.width() && large.height() > 3 * small.height());

    // 300, 450 twips is pixel 20, 30, the top left of the box the drawn text must stay within.
    surface.text(300, 450, QStringLiteral("42"), Qt::yellow);
    surface.flush();
    // The measured size in twips is rounded up to whole pixels for the box.
    const QRect box(20, 30, qCeil(large.width() / 15), qCeil(large.height() / 15));
    const QRect drawn = litBounds(m_image);
    QVERIFY(!drawn.isEmpty());
    QVERIFY2(box.contains(drawn), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                 .arg(drawn.x())
                                                 .arg(drawn.y())
                                                 .arg(drawn.width())
                                                 .arg(drawn.height())));
}

void TestDrawingSurface::repaintWipesEverything()
{
    DrawingSurface surface(m_image, 15, 15);
    surface.filledBox(0, 0, 3000, 3000, Qt::green);
    // repaint clears everything drawn earlier back to black.
    surface.repaint();
    surface.flush();
    QVERIFY(litBounds(m_image).isEmpty());
}

QTEST_MAIN(TestDrawingSurface)
#include "tst_drawingsurface.moc"
