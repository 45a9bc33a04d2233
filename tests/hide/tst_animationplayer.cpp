/*
 * Runs AnimationPlayer for real on a HideCanvas placed in a shown window. The player gets a seeded
 * random source, a fast-ticking clock, keyword values from a hash, and three solid pixmaps whose
 * colours show which picture source was drawn. stopWhen arms a zero-interval timer that evaluates
 * a condition at each event-loop turn and calls requestStop once it holds. run(number) returns
 * only after the animation ends: false when it was stopped, true for the still picture, which ends
 * on its own. PaintWatch checks that every paint covers each pixel changed since the paint before,
 * and the last tests show that a stop or the application's exit ends even a greatly stretched
 * wait.
 */
#include "core/seams/clock.h"
#include "services/mersennerandom.h"
#include "ui/hide/animationplayer.h"
#include "ui/hide/hidecanvas.h"

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>
#include <QRegion>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// A clock whose second moves on every twentieth look, so the growing seconds never wait long.
class TickingClock final : public Clock
{
public:
    // m_looks is counted up before the division, so looks 1 to 19 give the start time, look 20 one
    // second later and look 40 two; mutable lets the const now() advance it.
    QDateTime now() const override { return m_start.addSecs(++m_looks / 20); }

private:
    QDateTime m_start{QDate(2024, 3, 15), QTime(9, 30, 5)};
    mutable qint64 m_looks = 0;
};

// The red pixmap is what the target zoom shows without a bitmap2 keyword; blue and green are the
// still picture's first and second fallbacks.
QPixmap filled(const QColor &colour)
{
    QPixmap pixmap(144, 144);
    pixmap.fill(colour);
    return pixmap;
}

bool anythingDrawn(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        // Reads whole scan lines as QRgb, which matches the 32-bit images used here, and ignores
        // alpha so only colour counts as drawn.
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qRed(line[x]) | qGreen(line[x]) | qBlue(line[x]))
                return true;
        }
    }
    return false;
}

int litPixels(const QImage &image)
{
    // Compares each pixel with opaque black, so a pixel differing in colour or alpha counts as
    // lit.
    int lit = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            lit += image.pixel(x, y) != qRgb(0, 0, 0) ? 1 : 0;
    }
    return lit;
}

// Watches the canvas's paint events: counts them, and counts the pixels that changed since the
// previous paint but lie outside the part painted now (what the screen would never be sent).
class PaintWatch final : public QObject
{
public:
    explicit PaintWatch(HideCanvas &canvas) : m_canvas(canvas)
    {
        canvas.installEventFilter(this);
        m_clock.start();
    }

    int paints() const { return m_paints; }
    int missedPixels() const { return m_missedPixels; }
    qint64 elapsedMs() const { return m_clock.elapsed(); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        const QRegion painted = static_cast<QPaintEvent *>(event)->region();
        const QImage &now = m_canvas.image();
        // The first paint, or one after a size change, has nothing to compare with and only
        // records the image.
        if (m_last.size() == now.size()) {
            for (int y = 0; y < now.height(); ++y) {
                const auto *before = reinterpret_cast<const QRgb *>(m_last.constScanLine(y));
                const auto *after = reinterpret_cast<const QRgb *>(now.constScanLine(y));
                for (int x = 0; x < now.width(); ++x) {
                    // A pixel that changed but lies outside the painted region would stay stale on
                    // screen, so it counts as missed.
                    if (before[x] != after[x] && !painted.contains(QPoint(x, y)))
                        ++m_missedPixels;
                }
            }
        }
        // Keeps a deep copy so the next paint compares against the image as it is now.
        m_last = now.copy();
        ++m_paints;
        return false;
    }

private:
    HideCanvas &m_canvas;
    QImage m_last;
    QElapsedTimer m_clock;
    int m_paints = 0;
    int m_missedPixels = 0;
};

} // namespace

class TestAnimationPlayer final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void aCanvasIsBlackAndHoldsNoImageBeforeTheFirstAnimation();
    void everyAnimationDrawsFramesUntilStopped_data();
    void everyAnimationDrawsFramesUntilStopped();
    void onlyChangesAreSentAtMostOnceARefresh_data();
    void onlyChangesAreSentAtMostOnceARefresh();
    void stillPictureStaysUntilCleared_data();
    void stillPictureStaysUntilCleared();
    void targetZoomPicture_data();
    void targetZoomPicture();
    void starCountFromTheKeywordNote_data();
    void starCountFromTheKeywordNote();
    void wipeClearsTheDrawingAndPlayOnGoes();
    void stopEndsALongWaitAtOnce();
    // Last: it ends the application's event loops for good.
    void programEndingEndsEveryWait();

private:
    void makePlayer(AnimationPacing pacing);
    // Stops the animation once `ready` says so; checked at every turn of the event loop.
    void stopWhen(std::function<bool()> ready);
    QString writePicture(const QString &name, const QColor &colour);

    MersenneRandom m_random;
    TickingClock m_clock;
    QHash<QString, QString> m_keywords;
    std::unique_ptr<QWidget> m_window;
    HideCanvas *m_canvas = nullptr;
    std::unique_ptr<AnimationPlayer> m_player;
    std::unique_ptr<QTimer> m_watch;
    QTemporaryDir m_dir;
};

void TestAnimationPlayer::init()
{
    m_random.seed(1234);
    m_keywords.clear();
    m_window = std::make_unique<QWidget>();
    // The canvas starts hidden; the player shows it when an animation starts and hides it again at
    // the end.
    m_window->resize(801, 500);
    m_canvas = new HideCanvas(m_window.get());
    m_canvas->setGeometry(200, 72, 401, 337); // the normal layout's note area
    m_canvas->hide();
    m_window->show();
    // A zero scale on the waits lets frames follow each other as fast as events allow.
    makePlayer(AnimationPacing{0, 0.0});
}

void TestAnimationPlayer::cleanup()
{
    // Torn down in this order: the timer first because its slot calls into the player, then the
    // player because it holds a reference to the canvas, then the window, which deletes the canvas
    // as its child.
    m_watch.reset();
    m_player.reset();
    m_window.reset();
}

void TestAnimationPlayer::makePlayer(AnimationPacing pacing)
{
    m_player = std::make_unique<AnimationPlayer>(
        *m_canvas, AnimationContext{[this](const QString &keyword) { return m_keywords.value(keyword); },
                                    m_random, m_clock, filled(Qt::red), [] { return filled(Qt::blue); },
                                    [] { return filled(Qt::green); }, pacing});
}

void TestAnimationPlayer::stopWhen(std::function<bool()> ready)
{
    // Replacing the unique pointer destroys any earlier watch timer, so only one condition is
    // polled at a time.
    m_watch = std::make_unique<QTimer>();
    connect(m_watch.get(), &QTimer::timeout, this, [this, ready] {
        if (ready())
            m_player->requestStop();
    });
    // A zero interval fires at every pass of the event loop that run() keeps turning while it
    // animates.
    m_watch->start(0);
}

QString TestAnimationPlayer::writePicture(const QString &name, const QColor &colour)
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = m_dir.filePath(name);
    if (!image.save(path))
        return QString();
    return path;
}

void TestAnimationPlayer::aCanvasIsBlackAndHoldsNoImageBeforeTheFirstAnimation()
{
    // The program makes its canvas at start; most sessions never hide the notes.
    QVERIFY(m_canvas->image().isNull());
    m_canvas->show();
    const QImage shown = m_canvas->grab().toImage();
    QCOMPARE(shown.size(), QSize(401, 337));
    QCOMPARE(litPixels(shown), 0);
    // The first animation makes the image at the area's size.
    stopWhen([this] { return m_player->presentCount() >= 2; });
    m_player->run(1);
    QCOMPARE(m_canvas->image().size(), QSize(401, 337));
}

void TestAnimationPlayer::everyAnimationDrawsFramesUntilStopped_data()
{
    QTest::addColumn<int>("number");
    for (int number = 1; number <= 17; ++number) {
        // The still picture is left out because it draws once and ends by itself, so it never
        // reaches 400 presents.
        if (number != AnimationPlayer::StillPicture)
            QTest::addRow("%d", number) << number;
    }
}

void TestAnimationPlayer::everyAnimationDrawsFramesUntilStopped()
{
    QFETCH(int, number);
    m_keywords.insert(QStringLiteral("text"), QStringLiteral("Ab"));
    bool drawn = false;
    int looks = 0;
    stopWhen([&] {
        // A full scan for drawn pixels is costly, so it runs only every eighth look and stops once
        // something has been seen.
        if (!drawn && ++looks % 8 == 0)
            drawn = m_canvas->isVisible() && anythingDrawn(m_canvas->image());
        return m_player->presentCount() >= 400;
    });
    QVERIFY(!m_player->run(number));
    QVERIFY(m_player->presentCount() >= 400);
    QVERIFY(drawn);
    QVERIFY(!m_player->isRunning());
    // The frame loop's end wipes the drawing and takes the area away.
    QVERIFY(!m_canvas->isVisible());
    QVERIFY(!anythingDrawn(m_canvas->image()));
}

void TestAnimationPlayer::onlyChangesAreSentAtMostOnceARefresh_data()
{
    everyAnimationDrawsFramesUntilStopped_data();
}

// Drawn as fast as events allow, every animation still reaches the screen at most once a display
// refresh, and each paint covers everything drawn since the one before.
void TestAnimationPlayer::onlyChangesAreSentAtMostOnceARefresh()
{
    QFETCH(int, number);
    m_keywords.insert(QStringLiteral("text"), QStringLiteral("Ab"));
    PaintWatch watch(*m_canvas);
    stopWhen([&] { return m_player->presentCount() >= 400; });
    QVERIFY(!m_player->run(number));
    QCOMPARE(watch.missedPixels(), 0);
    QVERIFY(watch.paints() > 0);
    // The showing of the canvas paints once besides the refreshes.
    const qint64 refreshes = watch.elapsedMs() * HideCanvas::UpdatesPerSecond / 1000 + 2;
    QVERIFY2(watch.paints() <= refreshes,
             qPrintable(QStringLiteral("%1 paints in %2 ms").arg(watch.paints()).arg(watch.elapsedMs())));
}

void TestAnimationPlayer::stillPictureStaysUntilCleared_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<bool>("withFirstFallback");
    QTest::addColumn<QRgb>("expected");
    QTest::newRow("no keyword: the program's picture") << QString() << true << qRgb(0, 0, 255);
    QTest::newRow("no keyword, first picture missing") << QString() << false << qRgb(0, 255, 0);
    QTest::newRow("keyword names a picture") << QStringLiteral("yellow.png") << true << qRgb(255, 255, 0);
    QTest::newRow("keyword names a missing file: black")
        << QStringLiteral("missing.bmp") << true << qRgb(0, 0, 0);
}

void TestAnimationPlayer::stillPictureStaysUntilCleared()
{
    QFETCH(QString, keyword);
    QFETCH(bool, withFirstFallback);
    QFETCH(QRgb, expected);
    QVERIFY(!writePicture(QStringLiteral("yellow.png"), Qt::yellow).isEmpty());
    if (!keyword.isEmpty())
        m_keywords.insert(QStringLiteral("bitmap"), m_dir.filePath(keyword));
    // Rebuilds the player with a first fallback that yields a null pixmap, so the still picture
    // must fall through to the green one.
    if (!withFirstFallback) {
        m_player = std::make_unique<AnimationPlayer>(
            *m_canvas, AnimationContext{[this](const QString &name) { return m_keywords.value(name); },
                                        m_random, m_clock, filled(Qt::red), [] { return QPixmap(); },
                                        [] { return filled(Qt::green); }, AnimationPacing{}});
    }
    // The still picture returns true at once and leaves the canvas shown.
    QVERIFY(m_player->run(AnimationPlayer::StillPicture));
    QVERIFY(!m_player->isRunning());
    QVERIFY(m_canvas->isVisible());
    // Sampling near opposite corners checks that the picture covers the whole area.
    QCOMPARE(m_canvas->image().pixel(10, 10), expected);
    QCOMPARE(m_canvas->image().pixel(390, 330), expected);

    // clearArea both hides the canvas and wipes its image.
    m_player->clearArea();
    QVERIFY(!m_canvas->isVisible());
    QVERIFY(!anythingDrawn(m_canvas->image()));
}

void TestAnimationPlayer::targetZoomPicture_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QRgb>("expected");
    QTest::newRow("no keyword: the emblem") << QString() << qRgb(255, 0, 0);
    QTest::newRow("missing file: the emblem") << QStringLiteral("missing.png") << qRgb(255, 0, 0);
    QTest::newRow("a picture file") << QStringLiteral("yellow.png") << qRgb(255, 255, 0);
}

void TestAnimationPlayer::targetZoomPicture()
{
    QFETCH(QString, keyword);
    QFETCH(QRgb, expected);
    QVERIFY(!writePicture(QStringLiteral("yellow.png"), Qt::yellow).isEmpty());
    if (!keyword.isEmpty())
        m_keywords.insert(QStringLiteral("bitmap2"), m_dir.filePath(keyword));
    QRgb shown = 0;
    // Samples the canvas centre, (200, 168) of 401 x 337, at the first loop turn and stops
    // straight away, so only the opening of animation 7 is seen.
    stopWhen([&] {
        shown = m_canvas->image().pixel(200, 168);
        return true;
    });
    m_player->run(7);
    QCOMPARE(shown, expected);
}

void TestAnimationPlayer::starCountFromTheKeywordNote_data()
{
    QTest::addColumn<QString>("stars");
    QTest::addColumn<int>("elements");
    QTest::newRow("none") << QString() << 47;
    QTest::newRow("300") << QStringLiteral("300") << 256;
    QTest::newRow("3") << QStringLiteral("3") << 10;
    QTest::newRow("many") << QStringLiteral("many") << 47;
}

// Star drift shows one point a star; a few may share a pixel.
void TestAnimationPlayer::starCountFromTheKeywordNote()
{
    QFETCH(QString, stars);
    QFETCH(int, elements);
    if (!stars.isEmpty())
        m_keywords.insert(QStringLiteral("stars"), stars);
    int lit = 0;
    stopWhen([&] {
        lit = litPixels(m_canvas->image());
        return true;
    });
    m_player->run(1);
    // Stars may share pixels, so between nine tenths of the count and the full count must be lit;
    // 47 stars allow 42 to 47 lit pixels.
    QVERIFY2(lit <= elements && lit >= elements * 9 / 10, qPrintable(QString::number(lit)));
}

void TestAnimationPlayer::wipeClearsTheDrawingAndPlayOnGoes()
{
    int wipedAt = -1;
    bool wipedClean = false;
    bool drawnAgain = false;
    stopWhen([&] {
        const int shown = m_player->presentCount();
        // The wipe happens once, after 20 presents and only when something is on the canvas, so
        // the cleared check that follows is meaningful.
        if (wipedAt < 0 && shown >= 20 && anythingDrawn(m_canvas->image())) {
            m_player->wipe();
            wipedAt = shown;
            wipedClean = !anythingDrawn(m_canvas->image());
        } else if (wipedAt >= 0 && shown > wipedAt + 2) {
            // Waiting two presents past the wipe gives the animation time to draw again.
            drawnAgain = drawnAgain || anythingDrawn(m_canvas->image());
        }
        // The 400-present limit ends the run even if nothing is drawn again, so the test fails
        // instead of hanging.
        return drawnAgain || shown > 400;
    });
    m_player->run(8); // the grid floor redraws its lines every frame
    QVERIFY(wipedAt >= 0);
    QVERIFY(wipedClean);
    QVERIFY(drawnAgain);
}

// Waits stretched a million times: a stop must end the one under way, or this never returns.
void TestAnimationPlayer::stopEndsALongWaitAtOnce()
{
    makePlayer(AnimationPacing{60, 1e6});
    // The stop comes 50 ms in, while the first stretched wait is under way.
    QTimer::singleShot(50, this, [this] { m_player->requestStop(); });
    QVERIFY(!m_player->run(8)); // grid floor waits 160 ms a frame
    QVERIFY(!m_player->isRunning());
}

void TestAnimationPlayer::programEndingEndsEveryWait()
{
    makePlayer(AnimationPacing{60, 1e6});
    // exit(0) makes the application leave its event loops, and the run in progress must end with
    // them.
    QTimer::singleShot(50, qApp, [] { QCoreApplication::exit(0); });
    QVERIFY(!m_player->run(8));
    // Once the program is ending, a new animation ends at its first wait.
    QVERIFY(!m_player->run(10));
    // After exit, the new run presents at most one frame before its first wait returns.
    QVERIFY(m_player->presentCount() <= 1);
}

QTEST_MAIN(TestAnimationPlayer)
#include "tst_animationplayer.moc"
