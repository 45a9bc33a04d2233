#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

// An animation plays inside the handler that started it, so a test acts on it from the event loop:
// `step` runs once `ready` holds, checked every 10 ms.
inline void whenReady(std::function<bool()> ready, std::function<void()> step)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, ready = std::move(ready), step = std::move(step)] {
                         if (!ready())
                             return;
                         timer->stop();
                         timer->deleteLater();
                         step();
                     });
    timer->start();
}
