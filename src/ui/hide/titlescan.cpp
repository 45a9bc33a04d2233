/*
 * Drives a QTimer whose interval marks the phase: 100 ms means a sweep is running, and any other
 * value means the next tick starts one. Each sweep step moves the line down 2 pixels; past 48 it
 * hides, returns to 8 and the timer gets a rest interval.
 */
#include "ui/hide/titlescan.h"

#include "core/seams/randomsource.h"

#include <QWidget>

namespace {

constexpr int StepPixels = 2;
constexpr int LowestTopPixels = 48;
constexpr int RestTopPixels = 8;
constexpr int MinRestMs = 4000;
constexpr int RestSpreadMs = 10000;

} // namespace

TitleScan::TitleScan(QWidget &scanLine, RandomSource &random) : m_line(scanLine), m_random(random)
{
    connect(&m_timer, &QTimer::timeout, this, &TitleScan::tick);
}

void TitleScan::start()
{
    m_timer.start(FirstIntervalMs);
}

void TitleScan::toggle()
{
    if (m_timer.isActive()) {
        m_timer.stop();
        return;
    }
    m_timer.setInterval(SweepIntervalMs);
    m_line.show();
    m_line.raise();
    m_timer.start();
}

void TitleScan::tick()
{
    if (m_timer.interval() != SweepIntervalMs) {
        m_timer.setInterval(SweepIntervalMs);
        m_line.show();
        m_line.raise();
        return;
    }
    m_line.move(m_line.x(), m_line.y() + StepPixels);
    if (m_line.y() > LowestTopPixels) {
        m_line.hide();
        m_line.move(m_line.x(), RestTopPixels);
        // The rest is 4000 ms plus the whole part of 10000 · m_random.next().
        m_timer.setInterval(MinRestMs + static_cast<int>(m_random.next() * RestSpreadMs));
    }
}
