#pragma once

#include "core/datestrip/dateframe.h"
#include "core/sound/soundevent.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <array>

class Clock;
class DateGlyphImage;
class RandomSource;
class Skin;

// The date strip `tdate_holder`: ten glyph positions `tdate_0`..`tdate_9` on black, right-aligned,
// showing the date, the date and time, a stardate or random digits in the mode `date_mode`.
// The mode lives in the settings; the strip reads and changes it through the reference it is given.
class DateStrip final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DateStrip)

public:
    static constexpr int HolderWidth = 121;
    static constexpr int HolderHeight = 30;

    // glyphs: the thirteen glyph pictures by code; code 12, the blank, may be a null picture.
    DateStrip(QList<QPixmap> glyphs, Clock &clock, RandomSource &random, int &dateMode,
              QWidget *parent = nullptr);

    static QList<QPixmap> glyphsOf(const Skin &skin);
    // Shows the strip with other pictures of the same glyphs (drawn for another screen).
    void setGlyphs(QList<QPixmap> glyphs);
    const QList<QPixmap> &glyphs() const { return m_glyphs; }

    // Makes the next update draw even in the random digits mode; every update clears it.
    void setForceDateRedraw(bool force) { m_forceDateRedraw = force; }
    bool forceDateRedraw() const { return m_forceDateRedraw; }

    // The glyph codes on show, position 0 first (all blank before the first drawing).
    DateFrame shownFrame() const { return m_shown; }

    // Builds the frame of the current mode from the clock and draws it. Called by every tick of the
    // main window's date timer, and by every change of mode.
    void UpdateDateStrip();

    // The date button's click and the strip's own: plays the "Date" sound, moves to the next mode
    // and shows it at once.
    void StepDateMode();

    // Sets `date_mode` and shows the new mode at once, random digits included (the options panel).
    void changeDateMode(int dateMode);

Q_SIGNALS:
    void soundEventRequested(SoundEvent event);
    // The mode changed and is on show.
    void dateModeChanged();
    // The strip's mouse events, passed on so that the main window treats them as the date button's:
    // the button lights and sinks while the pointer is on the strip. Positions are the strip's own.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint position);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void draw(const DateFrame &frame);

    QList<QPixmap> m_glyphs;
    Clock &m_clock;
    RandomSource &m_random;
    int &m_dateMode;
    std::array<DateGlyphImage *, DateStripPositions> m_positions{};
    DateFrame m_shown{};
    bool m_forceDateRedraw = false;
    quint64 m_updatesStarted = 0;
    Qt::MouseButton m_clickButton = Qt::NoButton;
};
