/*
 * Pauses by running a local event loop that a single-shot timer quits.
 */
#include "core/waiting/cooperativewait.h"

#include <QEventLoop>
#include <QTimer>

void waitWithEvents(int milliseconds)
{
    // A zero or negative wait returns at once, without starting a loop.
    if (milliseconds <= 0)
        return;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(milliseconds);
    loop.exec();
}
