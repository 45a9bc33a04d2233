#include "fakeservices.h"
#include "framestring.h"
#include "ui/datestrip/dateglyphimage.h"
#include "ui/datestrip/datestrip.h"
#include "ui/skin/skin.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QDateTime Example{QDate(1997, 6, 25), QTime(13, 48)};

// Each glyph a solid block of its own colour, so a picture shows which glyph sits where.
QColor glyphColour(int code)
{
    // The red channel rises by 15 per code, so each code gets a distinct colour that a pixel
    // sample can tell apart.
    return {20 + code * 15, 40, 200};
}

QList<QPixmap> syntheticGlyphs()
{
    QList<QPixmap> glyphs;
    for (int code = 0; code < DateGlyphCodes; ++code) {
        // The blank glyph gets a null pixmap, so a blank position shows the strip's own
        // background.
        if (code == GlyphBlank) {
            glyphs.append(QPixmap());
            continue;
        }
        // Each glyph is sized with the skin's own width for its code, so the layout checks use the
        // same widths as the real artwork.
        QPixmap glyph(Skin::dateGlyphWidth(code), Skin::DateGlyphHeight);
        glyph.fill(glyphColour(code));
        glyphs.append(glyph);
    }
    return glyphs;
}

QList<double> repeated(double value, int count)
{
    // Builds a run of identical draws, used to script the ten code draws after the chance draw.
    return QList<double>(count, value);
}

} // namespace

class TestDateStrip final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void drawsRightAligned_data();
    void drawsRightAligned();
    void randomDigitsRedrawOnlyWhenLuckyOrForced();
    void clicksStepThroughEveryMode();
    void clickNeedsPressAndReleaseOnTheStrip_data();
    void clickNeedsPressAndReleaseOnTheStrip();
    void lostReleaseDoesNotBlockTheNextClick();
    void mouseEventsPassOnToTheDateButton();
    void clickDuringAnUpdateIsNotOverdrawn();

private:
    // Fake clock and random services that `init` resets each time, so one test's scripted draws
    // cannot leak into another.
    FakeServices m_fakes;
    int m_dateMode = 0;
    QList<QPixmap> m_glyphs;
    std::unique_ptr<QWidget> m_window;
    DateStrip *m_strip = nullptr;
};

void TestDateStrip::init()
{
    m_fakes.clock.set(Example);
    // A chance draw of 0.9 is above the redraw threshold, so random digits never change unless a
    // redraw is forced.
    m_fakes.random.script({0.9});
    m_dateMode = 0;
    m_glyphs = syntheticGlyphs();
    m_window = std::make_unique<QWidget>();
    m_window->resize(220, 90);
    // The window owns the strip, so resetting `m_window` in `cleanup` also deletes it.
    m_strip = new DateStrip(m_glyphs, m_fakes.clock, m_fakes.random, m_dateMode, m_window.get());
    m_strip->move(50, 30);
}

void TestDateStrip::cleanup()
{
    m_window.reset();
    m_strip = nullptr;
}

void TestDateStrip::drawsRightAligned_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("shown");

    QTest::newRow("blank at the left") << 2 << Example << u" 1997.0625"_s;
    QTest::newRow("dash and dots") << 0 << Example << u"06-25.1997"_s;
    QTest::newRow("narrow ones") << 4 << QDateTime(QDate(2011, 11, 11), QTime(11, 11)) << u"11111.1111"_s;
    QTest::newRow("approximate stardate") << 5 << Example << u"   50985.4"_s;
}

void TestDateStrip::drawsRightAligned()
{
    QFETCH(int, mode);
    QFETCH(QDateTime, now);
    QFETCH(QString, shown);

    m_fakes.clock.set(now);
    m_dateMode = mode;
    m_strip->UpdateDateStrip();
    QCOMPARE(frameString(m_strip->shownFrame()), shown);

    const DateFrame frame = m_strip->shownFrame();
    int total = 0;
    for (const int code : frame)
        total += Skin::dateGlyphWidth(code);
    // Positions are laid out left to right starting at the holder's width minus the glyphs' total
    // width. The last glyph therefore ends exactly at the right edge, whatever the mix of narrow
    // and wide glyphs.
    int left = DateStrip::HolderWidth - total;
    const QImage picture = m_strip->grab().toImage();
    for (int i = 0; i < DateStripPositions; ++i) {
        const auto *position = m_strip->findChild<DateGlyphImage *>(u"tdate_%1"_s.arg(i));
        QVERIFY(position);
        QCOMPARE(position->geometry(),
                 QRect(left, 0, Skin::dateGlyphWidth(frame[i]), DateStrip::HolderHeight));
        // Comparing cache keys proves that the position shows the very pixmap given for that code,
        // not a copy of it.
        QCOMPARE(position->pixmap().cacheKey(), m_glyphs[frame[i]].cacheKey());
        // The pixel at each position's centre must be the glyph's colour, or black for a blank.
        // This checks what is actually painted, not just the geometry.
        const QColor expected = frame[i] == GlyphBlank ? QColor(Qt::black) : glyphColour(frame[i]);
        QCOMPARE(picture.pixelColor(position->geometry().center()), expected);
        left += position->width();
    }
    QCOMPARE(left, DateStrip::HolderWidth);
}

void TestDateStrip::randomDigitsRedrawOnlyWhenLuckyOrForced()
{
    m_dateMode = RandomDigitsMode;
    m_strip->UpdateDateStrip();
    // With only 0.9 scripted, the first random-mode update draws nothing and the strip stays all
    // blanks.
    QCOMPARE(frameString(m_strip->shownFrame()), u"          "_s);

    // Each code draw of 6.5/13 scales to 6.5 and floors to glyph 6. The forced redraw shows them
    // despite the 0.9 chance draw, and the force flag is cleared afterwards.
    m_fakes.random.script(QList<double>{0.9} + repeated(6.5 / 13, 10));
    m_strip->setForceDateRedraw(true);
    m_strip->UpdateDateStrip();
    QCOMPARE(frameString(m_strip->shownFrame()), u"6666666666"_s);
    QVERIFY(!m_strip->forceDateRedraw());

    // An unforced 0.9 draw keeps the previous frame even though new codes were drawn.
    m_fakes.random.script(QList<double>{0.9} + repeated(0.0, 10));
    m_strip->UpdateDateStrip();
    QCOMPARE(frameString(m_strip->shownFrame()), u"6666666666"_s);

    // A 0.1 chance draw is lucky, so the zero codes replace the sixes.
    m_fakes.random.script(QList<double>{0.1} + repeated(0.0, 10));
    m_strip->UpdateDateStrip();
    QCOMPARE(frameString(m_strip->shownFrame()), u"0000000000"_s);
}

void TestDateStrip::clicksStepThroughEveryMode()
{
    // 0.9 never redraws the random digits on its own: only the click's forced redraw shows them.
    const QStringList frames = {u"25.06.1997"_s, u" 1997.0625"_s, u" 1997.2506"_s, u"70625.1348"_s,
                                u"   50985.4"_s, u"----------"_s, u"06-25.1997"_s};
    // Every click must also request exactly one date sound.
    QSignalSpy sounds(m_strip, &DateStrip::soundEventRequested);
    for (int click = 0; click < frames.size(); ++click) {
        // The last click wraps the mode back to 0, which shows the month-first date again.
        QTest::mouseClick(m_strip, Qt::LeftButton, {}, QPoint(60, 15));
        QCOMPARE(m_dateMode, (click + 1) % DateModeCount);
        QCOMPARE(frameString(m_strip->shownFrame()), frames[click]);
        QCOMPARE(sounds.size(), click + 1);
        QCOMPARE(sounds.last().at(0).value<SoundEvent>(), SoundEvent::Date);
    }
}

void TestDateStrip::clickNeedsPressAndReleaseOnTheStrip_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("modeAfter");

    QTest::newRow("left click") << Qt::LeftButton << QPoint(60, 15) << 1;
    // A right button counts as a click too. (5, 29) is still inside the strip, so the release
    // completes the click.
    QTest::newRow("right click") << Qt::RightButton << QPoint(5, 29) << 1;
    // A release outside the strip cancels the click, and the mode stays 0.
    QTest::newRow("released off the strip") << Qt::LeftButton << QPoint(-10, 15) << 0;
}

void TestDateStrip::clickNeedsPressAndReleaseOnTheStrip()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, release);
    QFETCH(int, modeAfter);

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTest::mousePress(m_strip, button, {}, QPoint(60, 15));
    QTest::mouseRelease(m_strip, button, {}, release);
    QCOMPARE(m_dateMode, modeAfter);
}

void TestDateStrip::lostReleaseDoesNotBlockTheNextClick()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The main window disables the strip while it works; a release in that time never arrives.
    QTest::mousePress(m_strip, Qt::LeftButton, {}, QPoint(60, 15));
    // While the strip is disabled the release is never delivered, so the click stays pending at
    // press time.
    m_strip->setEnabled(false);
    QTest::mouseRelease(m_strip, Qt::LeftButton, {}, QPoint(60, 15));
    m_strip->setEnabled(true);
    QCOMPARE(m_dateMode, 0);

    // The next full click must still step the mode, so a press whose release was lost must not
    // block later clicks.
    QTest::mouseClick(m_strip, Qt::RightButton, {}, QPoint(60, 15));
    QCOMPARE(m_dateMode, 1);
}

void TestDateStrip::mouseEventsPassOnToTheDateButton()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QSignalSpy pressed(m_strip, &DateStrip::mousePressed);
    QSignalSpy moved(m_strip, &DateStrip::mouseMoved);
    QSignalSpy released(m_strip, &DateStrip::mouseReleased);

    QTest::mouseMove(m_strip, QPoint(30, 10));
    // `QTRY_VERIFY` waits until the move signal has arrived rather than expecting it at once.
    QTRY_VERIFY(!moved.isEmpty());
    // The forwarded signals carry buttons first, keyboard modifiers second and the position third.
    QCOMPARE(moved.last().at(0).value<Qt::MouseButtons>(), Qt::NoButton);
    QCOMPARE(moved.last().at(2).toPoint(), QPoint(30, 10));

    // A Shift press checks that keyboard modifiers are passed on unchanged.
    QTest::mousePress(m_strip, Qt::LeftButton, Qt::ShiftModifier, QPoint(40, 12));
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(pressed.last().at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    QCOMPARE(pressed.last().at(1).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    QCOMPARE(pressed.last().at(2).toPoint(), QPoint(40, 12));

    QTest::mouseRelease(m_strip, Qt::LeftButton, {}, QPoint(41, 13));
    QCOMPARE(released.size(), 1);
    QCOMPARE(released.last().at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    QCOMPARE(released.last().at(2).toPoint(), QPoint(41, 13));
}

void TestDateStrip::clickDuringAnUpdateIsNotOverdrawn()
{
    // The click reaches the strip in the tick's second yield, after the tick built its frame of the
    // mode that the click leaves: the tick must not then draw that frame over the click's.
    QMetaObject::invokeMethod(
        m_strip,
        [this] { QMetaObject::invokeMethod(m_strip, &DateStrip::StepDateMode, Qt::QueuedConnection); },
        Qt::QueuedConnection);
    m_strip->UpdateDateStrip();
    QCOMPARE(m_dateMode, 1);
    // The frame shown is mode 1's day-first date, not the month-first frame the tick had already
    // built for mode 0.
    QCOMPARE(frameString(m_strip->shownFrame()), u"25.06.1997"_s);
}

QTEST_MAIN(TestDateStrip)
#include "tst_datestrip.moc"
