/*
 * Tests how a skin pixmap is turned into its counterpart at another device pixel ratio. Each
 * counterpart is made once per ratio, the way back returns the first pixmap, and pixmaps that did
 * not come from the skin are returned unchanged. With a ScreenRatioFollower alive, a
 * PictureButton, a QLabel and a DateStrip in one window must switch to pictures of the new ratio
 * as the window moves between the two screens. main describes the screens to the offscreen
 * platform before the application is constructed.
 */
#include "app/screenratiofollower.h"
#include "fakeservices.h"
#include "skintestsupport.h"
#include "ui/datestrip/datestrip.h"
#include "ui/skin/picturebutton.h"
#include "ui/skin/skin.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryFile>
#include <QWindow>

// The skin's pictures drawn for each screen's device pixel ratio, and drawn again when a window moves
// to a screen of another ratio. Runs on two offscreen screens side by side: 1x on the left, 2x on the
// right.
class TestSkinRatios : public QObject
{
    Q_OBJECT

    std::unique_ptr<Skin> m_skin;

    static QScreen *screenOfRatio(qreal ratio)
    {
        // Returns the first screen whose ratio fuzzily equals the one asked for, or null if there
        // is none. initTestCase checks that both screens exist, so later callers can use the
        // result without checking it.
        for (QScreen *screen : QGuiApplication::screens()) {
            if (qFuzzyCompare(screen->devicePixelRatio(), ratio))
                return screen;
        }
        return nullptr;
    }

    static bool moveTo(QWidget &window, QScreen *screen)
    {
        // Moves the window 20 pixels inside the screen's top-left corner, then polls until the
        // window reports that screen. It returns false if qWaitFor times out.
        window.move(screen->geometry().topLeft() + QPoint(20, 20));
        return QTest::qWaitFor([&] { return window.screen() == screen; });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(screenOfRatio(1.0) && screenOfRatio(2.0), "the test needs one 1x and one 2x screen");
        m_skin = makeQuietSkin();
    }

    void everyPictureHasItsCounterpartAtAnotherRatio_data()
    {
        QTest::addColumn<QPixmap>("picture");
        QTest::addColumn<QSize>("logicalSize");
        // The expected logical sizes: 90x30 for this face, 266x51 for this picture and 11x30 for
        // glyph 3.
        QTest::newRow("button face") << m_skin->buttonFace(SkinButton::Add, ButtonFace::Lit) << QSize(90, 30);
        QTest::newRow("picture") << m_skin->picture(SkinPicture::MessageMax) << QSize(266, 51);
        QTest::newRow("date glyph") << m_skin->dateGlyph(3) << QSize(11, 30);
    }
    void everyPictureHasItsCounterpartAtAnotherRatio()
    {
        QFETCH(QPixmap, picture);
        QFETCH(QSize, logicalSize);
        // The shared skin draws at 1x, so every row starts from a 1x pixmap.
        QCOMPARE(picture.devicePixelRatio(), 1.0);
        const QPixmap sharp = m_skin->atRatio(picture, 2.0);
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        QCOMPARE(sharp.size(), logicalSize * 2);
        QCOMPARE(sharp.deviceIndependentSize().toSize(), logicalSize);
        // Drawn once per ratio, and the way back gives the very first picture.
        QCOMPARE(m_skin->atRatio(picture, 2.0).cacheKey(), sharp.cacheKey());
        // Going back to 1x returns the original pixmap itself, with the same cache key, not a
        // redrawn copy.
        QCOMPARE(m_skin->atRatio(sharp, 1.0).cacheKey(), picture.cacheKey());
        // Sizes are rounded at 1.5x. For example, the 90x30 face becomes 135x45 pixels, and the
        // 11x30 glyph becomes 16.5x45, which rounds to 17x45.
        QCOMPARE(m_skin->atRatio(sharp, 1.5).size(), (QSizeF(logicalSize) * 1.5).toSize());
    }

    void foreignPicturesStayAsTheyAre()
    {
        QPixmap own(10, 10);
        own.fill(Qt::red);
        // A pixmap the skin did not produce comes back unchanged, and a null pixmap stays null.
        QCOMPARE(m_skin->atRatio(own, 2.0).cacheKey(), own.cacheKey());
        QVERIFY(m_skin->atRatio(QPixmap(), 2.0).isNull());
    }

    void windowMovingToAnotherScreenGetsSharpPictures()
    {
        // The follower must exist before the window is shown, so the pictures are swapped for the
        // screen the window appears on.
        const ScreenRatioFollower follower(*m_skin);
        QWidget window;
        window.resize(300, 100);
        auto *button = new PictureButton(&window);
        button->setFaces(*m_skin, SkinButton::Ok);
        auto *label = new QLabel(&window);
        label->setPixmap(m_skin->picture(SkinPicture::TitleWord));
        FakeClock clock;
        FakeRandom random;
        int dateMode = 0;
        auto *strip = new DateStrip(DateStrip::glyphsOf(*m_skin), clock, random, dateMode, &window);
        strip->UpdateDateStrip();

        // The window is moved before it is shown, so its first screen is the 2x one.
        QVERIFY(moveTo(window, screenOfRatio(2.0)));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Shown straight on the 2x screen: drawn for it before the first paint.
        for (const QPixmap &face : button->faces())
            QCOMPARE(face.devicePixelRatio(), 2.0);
        QCOMPARE(label->pixmap().devicePixelRatio(), 2.0);
        for (const QPixmap &glyph : strip->glyphs()) {
            // Glyph 12 has no image and stays null.
            if (!glyph.isNull())
                QCOMPARE(glyph.devicePixelRatio(), 2.0);
        }
        QCOMPARE(button->currentPixmap().size(), Skin::buttonSize(SkinButton::Ok) * 2);

        QVERIFY(moveTo(window, screenOfRatio(1.0)));
        // The swap happens after the screen change has been reported, so the check waits for it.
        QTRY_COMPARE(button->currentPixmap().devicePixelRatio(), 1.0);
        QCOMPARE(label->pixmap().devicePixelRatio(), 1.0);
        QCOMPARE(strip->glyphs().at(0).devicePixelRatio(), 1.0);

        QVERIFY(moveTo(window, screenOfRatio(2.0)));
        QTRY_COMPARE(button->currentPixmap().devicePixelRatio(), 2.0);
    }
};

int main(int argc, char **argv)
{
    // Two screens, the right one at twice the pixel density, described to the offscreen platform.
    QTemporaryFile screens;
    if (!screens.open())
        return 1;
    // Two 800x600 screens side by side at 96 dpi, with the right one at device pixel ratio 2.
    screens.write(R"({"screens": [
        {"name": "left", "x": 0, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "dpr": 1},
        {"name": "right", "x": 800, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "dpr": 2}]})");
    screens.flush();
    // QT_QPA_PLATFORM must be set before QApplication loads the platform plugin, which is why main
    // is written out instead of using QTEST_MAIN.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    QApplication app(argc, argv);
    TestSkinRatios test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_skinratios.moc"
