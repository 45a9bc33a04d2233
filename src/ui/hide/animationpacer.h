#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>

class QEventLoop;

// The waits of an animation. They never block: each runs a local event loop until its time is up,
// so input, timers and painting go on. Each returns false once a stop was requested, or once the
// program is ending (a loop ended from outside, or the application is about to quit); from then on
// every wait returns false at once.
class AnimationPacer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnimationPacer)
public:
    AnimationPacer(int framesPerSecond, double waitScale);

    // Begins a run: no stop requested, the frame clock from now. `present` shows what was drawn.
    void start(std::function<void()> present);
    // Shows the frame and waits for the display's next refresh.
    bool frame();
    // Shows what was drawn and waits `milliseconds`.
    bool wait(int milliseconds);
    void requestStop();
    bool stopRequested() const { return m_stop; }
    // Frames and waits shown since start().
    int presentCount() const { return m_presentCount; }

private:
    bool waitFor(qint64 milliseconds);
    void present();

    qint64 m_framePeriodNs;
    double m_waitScale;
    std::function<void()> m_present;
    QElapsedTimer m_clock;
    qint64 m_lastFrameNs = 0;
    QEventLoop *m_loop = nullptr;
    bool m_stop = false;
    bool m_ending = false;
    int m_presentCount = 0;
};
