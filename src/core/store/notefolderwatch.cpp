/*
 * Turns inotify events on the data directory into one changed signal per burst. start opens a
 * non-blocking inotify descriptor and a socket notifier on it; readEvents drains the descriptor
 * and keeps only events on note file names or a queue overflow; heard then restarts the
 * single-shot settle timer. m_firstUntold marks the first event not yet told and is cleared when
 * the signal goes out.
 */
#include "core/store/notefolderwatch.h"

#include "core/store/notefilenames.h"

#include <QFile>
#include <QSocketNotifier>

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

NoteFolderWatch::NoteFolderWatch(QString directory, QObject *parent)
    : QObject(parent), m_directory(std::move(directory))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        m_firstUntold.invalidate();
        Q_EMIT changed();
    });
}

NoteFolderWatch::~NoteFolderWatch()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool NoteFolderWatch::start()
{
    // A second call keeps the descriptor and notifier that are already set up.
    if (m_fd >= 0)
        return true;
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0)
        return false;
    constexpr uint32_t mask =
        IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_CREATE | IN_ATTRIB;
    if (::inotify_add_watch(m_fd, QFile::encodeName(m_directory).constData(), mask) < 0) {
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    m_notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &NoteFolderWatch::readEvents);
    return true;
}

void NoteFolderWatch::readEvents()
{
    alignas(inotify_event) std::array<char, 16 * 1024> buffer{};
    bool relevant = false;
    for (;;) {
        // The descriptor is non-blocking, so the loop drains every queued event and ends once read
        // has nothing more to give.
        const ssize_t got = ::read(m_fd, buffer.data(), buffer.size());
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            inotify_event event{};
            // The event header is copied out instead of being read in place; its name follows, len
            // bytes padded with nulls.
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char *name = buffer.data() + at + sizeof event;
            // A lost queue may have held anything.
            if ((event.mask & IN_Q_OVERFLOW) ||
                (event.len > 0 && noteFileBaseNameOf(QFile::decodeName(name)).has_value()))
                relevant = true;
            at += ssize_t(sizeof event + event.len);
        }
    }
    if (relevant)
        heard();
}

void NoteFolderWatch::heard()
{
    if (!m_firstUntold.isValid())
        m_firstUntold.start();
    const qint64 waited = m_firstUntold.elapsed();
    // For example, a new event 700 ms after the first sets 100 ms, one at 950 ms sets only 50 ms,
    // and any after 1000 ms sets 0.
    m_settle.start(int(std::min<qint64>(SettleMs, std::max<qint64>(0, LongestWaitMs - waited))));
}
