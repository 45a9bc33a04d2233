#pragma once

#include <QObject>
#include <QTimer>

class QWidget;
class RandomSource;

// The scan line scan1 that sweeps down over the title from time to time: a sweep moves it 2 pixels
// every 100 ms until it passes 48 pixels from the window's top; the next sweep begins 4 to 14 seconds
// later. A double click on the title word switches the sweeps off and on.
class TitleScan final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TitleScan)

public:
    static constexpr int FirstIntervalMs = 1000;
    static constexpr int SweepIntervalMs = 100;

    TitleScan(QWidget &scanLine, RandomSource &random);

    // The first sweep comes a second after this.
    void start();
    // Off in the middle of a sweep leaves the line where it is; on again sweeps at once.
    void toggle();
    QTimer &timer() { return m_timer; }

private:
    void tick();

    QWidget &m_line;
    RandomSource &m_random;
    QTimer m_timer;
};
