#include "ui/hide/animationpacer.h"

#include "core/hooks/callifset.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <cmath>

AnimationPacer::AnimationPacer(int framesPerSecond, double waitScale)
    : m_framePeriodNs(framesPerSecond > 0 ? 1'000'000'000 / framesPerSecond : 0), m_waitScale(waitScale)
{
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
            m_ending = true;
            requestStop();
        });
}

void AnimationPacer::start(std::function<void()> present)
{
    m_present = std::move(present);
    m_stop = m_ending;
    m_presentCount = 0;
    m_clock.start();
    m_lastFrameNs = 0;
}

void AnimationPacer::present()
{
    ++m_presentCount;
    callIfSet(m_present);
}

bool AnimationPacer::frame()
{
    present();
    const qint64 due = m_lastFrameNs + m_framePeriodNs;
    if (!waitFor((due - m_clock.nsecsElapsed() + 999'999) / 1'000'000))
        return false;
    // Keep the cadence while on time; a frame that ran late starts the count afresh.
    const qint64 now = m_clock.nsecsElapsed();
    m_lastFrameNs = now - due < m_framePeriodNs ? due : now;
    return true;
}

bool AnimationPacer::wait(int milliseconds)
{
    present();
    return waitFor(std::llround(milliseconds * m_waitScale));
}

void AnimationPacer::requestStop()
{
    m_stop = true;
    if (m_loop)
        m_loop->quit();
}

bool AnimationPacer::waitFor(qint64 milliseconds)
{
    if (m_stop)
        return false;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(std::chrono::milliseconds(std::max<qint64>(milliseconds, 0)));
    m_loop = &loop;
    loop.exec();
    m_loop = nullptr;
    // Only the timer or a stop request end this loop; anything else is the application leaving
    // its event loops because the program is ending.
    if (timer.isActive() && !m_stop)
        m_ending = m_stop = true;
    return !m_stop;
}
