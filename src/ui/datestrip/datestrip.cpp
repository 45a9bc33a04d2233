#include "ui/datestrip/datestrip.h"

#include "core/datestrip/randomframe.h"
#include "core/layout/maincontrol.h"
#include "core/seams/clock.h"
#include "ui/datestrip/dateglyphimage.h"
#include "ui/skin/skin.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QMouseEvent>

#include <utility>

DateStrip::DateStrip(QList<QPixmap> glyphs, Clock &clock, RandomSource &random, int &dateMode,
                     QWidget *parent)
    : QWidget(parent), m_glyphs(std::move(glyphs)), m_clock(clock), m_random(random), m_dateMode(dateMode)
{
    setObjectName(objectNameOf(MainControl::tdate_holder));
    setFixedSize(HolderWidth, HolderHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    // The date button lights whenever the pointer crosses the strip, not only while a button is held.
    setMouseTracking(true);

    m_glyphs.resize(DateGlyphCodes);
    m_shown.fill(GlyphBlank);
    for (int i = 0; i < DateStripPositions; ++i) {
        m_positions[i] = new DateGlyphImage(this);
        m_positions[i]->setObjectName(QStringLiteral("tdate_%1").arg(i));
    }
}

void DateStrip::setGlyphs(QList<QPixmap> glyphs)
{
    m_glyphs = std::move(glyphs);
    m_glyphs.resize(DateGlyphCodes);
    draw(m_shown);
}

QList<QPixmap> DateStrip::glyphsOf(const Skin &skin)
{
    QList<QPixmap> glyphs;
    for (int code = 0; code < DateGlyphCodes; ++code)
        glyphs.append(skin.dateGlyph(code));
    return glyphs;
}

void DateStrip::UpdateDateStrip()
{
    const quint64 update = ++m_updatesStarted;
    QCoreApplication::processEvents();

    const int mode = effectiveDateMode(m_dateMode);
    DateFrame frame{};
    bool redraw = true;
    if (mode == RandomDigitsMode) {
        const RandomFrame drawn = drawRandomFrame(m_random, m_forceDateRedraw);
        frame = drawn.frame;
        redraw = drawn.redraw;
    } else {
        frame = clockFrame(mode, m_clock.now());
    }

    QCoreApplication::processEvents();
    // An update that ran inside the yields (a click that changed the mode) has drawn a newer picture
    // than this frame; drawing this one now would bring the old mode back until the next tick.
    if (redraw && update == m_updatesStarted)
        draw(frame);
    m_forceDateRedraw = false;
}

void DateStrip::StepDateMode()
{
    Q_EMIT soundEventRequested(SoundEvent::Date);
    changeDateMode(nextDateMode(m_dateMode));
}

void DateStrip::changeDateMode(int dateMode)
{
    m_dateMode = dateMode;
    m_forceDateRedraw = true;
    UpdateDateStrip();
    Q_EMIT dateModeChanged();
}

void DateStrip::draw(const DateFrame &frame)
{
    int total = 0;
    for (const int code : frame)
        total += Skin::dateGlyphWidth(code);
    // Right-aligned: the total width follows the glyphs, a one being narrower than the other digits.
    int left = width() - total;
    for (int i = 0; i < DateStripPositions; ++i) {
        const int glyphWidth = Skin::dateGlyphWidth(frame[i]);
        m_positions[i]->setGeometry(left, 0, glyphWidth, HolderHeight);
        m_positions[i]->setPixmap(m_glyphs[frame[i]]);
        left += glyphWidth;
    }
    const bool textChanged = dateFrameText(frame) != dateFrameText(m_shown);
    m_shown = frame;
    if (textChanged) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void DateStrip::mousePressEvent(QMouseEvent *event)
{
    // The first button of a press decides the click; a fresh press starts over, even when an earlier
    // release never arrived because the strip was disabled in between.
    if (event->buttons() == event->button())
        m_clickButton = event->button();
    Q_EMIT mousePressed(event->button(), event->modifiers(), event->position().toPoint());
}

void DateStrip::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT mouseMoved(event->buttons(), event->modifiers(), event->position().toPoint());
}

void DateStrip::mouseReleaseEvent(QMouseEvent *event)
{
    Q_EMIT mouseReleased(event->button(), event->modifiers(), event->position().toPoint());
    if (event->button() != m_clickButton)
        return;
    m_clickButton = Qt::NoButton;
    // A press and release of the same button on the strip is a click, with either button.
    if (rect().contains(event->position().toPoint()))
        StepDateMode();
}
