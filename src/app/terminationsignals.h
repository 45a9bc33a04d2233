#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (a logout without a session manager, a system shutdown, kill, Ctrl+C
// in a terminal) arrive as the signal received() in the event loop: the handler itself only writes
// the signal's number to a socket pair, the one thing safe to do inside a signal handler. One watcher
// at a time; the signals take their default action again when it is gone.
class TerminationSignals final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TerminationSignals)

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // False when the socket pair or the handlers could not be set up; the signals then end the
    // program at once, as without a watcher.
    bool isWatching() const { return m_notifier != nullptr; }

Q_SIGNALS:
    void received(int signalNumber);

private:
    void readSignals();

    QSocketNotifier *m_notifier = nullptr;
};
