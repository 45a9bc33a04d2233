/*
 * Turns SIGTERM, SIGHUP and SIGINT into a Qt signal. The constructor makes a non-blocking socket
 * pair in the file-level array and installs handlers that write one byte each. A notifier on the
 * read end drains the bytes in the event loop. The destructor restores the default actions before
 * it closes the sockets.
 */
#include "app/terminationsignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> WatchedSignals = {SIGTERM, SIGHUP, SIGINT};

// [0] is written by the handler, [1] read by the event loop.
int signalSockets[2] = {-1, -1};

extern "C" void writeSignalNumber(int signalNumber)
{
    // write may change errno, which the interrupted code could be reading.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // A full socket already holds a signal that the event loop will see.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
    errno = savedErrno;
}

bool setHandler(int signalNumber, void (*handler)(int))
{
    struct sigaction action
    {
    };
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // System calls the signal interrupts start again instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    return ::sigaction(signalNumber, &action, nullptr) == 0;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    // While another watcher exists, a new one sets nothing up and isWatching is false.
    if (signalSockets[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalSockets) != 0) {
        signalSockets[0] = signalSockets[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignals);
    for (const int signalNumber : WatchedSignals)
        setHandler(signalNumber, writeSignalNumber);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    for (const int signalNumber : WatchedSignals)
        setHandler(signalNumber, SIG_DFL);
    delete m_notifier;
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    signalSockets[0] = signalSockets[1] = -1;
}

void TerminationSignals::readSignals()
{
    unsigned char byte = 0;
    // Non-blocking, so the loop ends once the socket is empty; each signal already queued gives
    // one received.
    while (::read(signalSockets[1], &byte, 1) == 1)
        Q_EMIT received(int(byte));
}
