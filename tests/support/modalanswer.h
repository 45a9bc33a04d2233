#pragma once

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

// A fake user who answers one modal dialog. `open` shows the dialog, itself or through a key, click or
// menu whose command comes later; `answer` runs on the dialog from inside its own event loop once it
// shows. A dialog the answer leaves open is rejected, so that a failing test cannot hang. The test
// fails when no such dialog showed within `waitMs`. True when the answer closed the dialog.
template <typename Dialog>
bool answerModal(const std::function<void()> &open, const std::function<void(Dialog &)> &answer,
                 int waitMs = 5000)
{
    bool answered = false;
    bool closedByAnswer = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        answered = true;
        const QPointer<Dialog> guard(dialog);
        answer(*dialog);
        closedByAnswer = !guard || !guard->isVisible();
        if (guard && guard->isVisible())
            guard->reject();
    });
    poll.start();
    open();
    if (!answered && !QTest::qWaitFor([&answered] { return answered; }, waitMs))
        QTest::qFail("no modal dialog showed", __FILE__, __LINE__);
    return closedByAnswer;
}
