#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <functional>

// Runs the answer on the next modal dialog once it shows, from inside the dialog's own event loop.
// Delete the returned watcher when no dialog came.
template <typename Dialog> QPointer<QTimer> answerNextModal(std::function<void(Dialog &)> answer)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        answer(*dialog);
    });
    poll->start();
    return poll;
}
