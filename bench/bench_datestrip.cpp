#include "core/seams/clock.h"
#include "services/mersennerandom.h"
#include "ui/datestrip/datestrip.h"
#include "ui/skin/skin.h"

#include <QApplication>

#include "widgetbenchmarkmain.h"

#include <benchmark/benchmark.h>

namespace {

// A clock that moves on a minute at every reading, so every update shows a new frame.
class SteppingClock final : public Clock
{
public:
    QDateTime now() const override
    {
        m_now = m_now.addSecs(60);
        return m_now;
    }

private:
    mutable QDateTime m_now{QDate(1997, 6, 25), QTime(13, 48)};
};

// Solid glyphs of the skin's sizes, so the strip paints real pixels whatever artwork is built in.
QList<QPixmap> solidGlyphs()
{
    QList<QPixmap> glyphs;
    for (int code = 0; code < Skin::DateGlyphCount; ++code) {
        QPixmap glyph(Skin::dateGlyphWidth(code), Skin::DateGlyphHeight);
        glyph.fill(QColor(40, 90 + code * 10, 255));
        glyphs.append(code == GlyphBlank ? QPixmap() : glyph);
    }
    return glyphs;
}

// One tick of the date timer on a visible strip: the yields also paint the previous tick's picture.
void updateDateStrip(benchmark::State &state)
{
    SteppingClock clock;
    MersenneRandom random;
    random.seed(1997);
    int dateMode = int(state.range(0));
    DateStrip strip(solidGlyphs(), clock, random, dateMode);
    strip.show();
    for (auto _ : state) {
        strip.setForceDateRedraw(true);
        strip.UpdateDateStrip();
    }
}

} // namespace

BENCHMARK(updateDateStrip)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

QUILLBOX_WIDGET_BENCHMARK_MAIN()
