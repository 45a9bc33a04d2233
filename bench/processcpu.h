#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <map>
#include <sys/types.h>

// The CPU time of another process (an X server, a program started by a benchmark), read to the
// nanosecond from each thread's /proc/PID/task/TID/schedstat; /proc/PID/stat counts whole clock
// ticks, too coarse for a process that uses a few milliseconds a minute.
class ProcessCpu
{
public:
    explicit ProcessCpu(pid_t pid)
    {
        if (pid <= 0)
            return;
        const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
        for (const QString &thread : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile schedstat(tasks + QLatin1Char('/') + thread + QStringLiteral("/schedstat"));
            if (schedstat.open(QIODevice::ReadOnly))
                m_threadNs[thread.toInt()] = schedstat.readAll().split(' ').value(0).toLongLong();
        }
    }

    // The CPU seconds used between `earlier` and this reading: by threads alive at both, and the whole
    // time of threads begun since. A thread that ended in between is not counted; its share of the
    // interval is lost (threads that end while a program idles are idle pool threads).
    double secondsSince(const ProcessCpu &earlier) const
    {
        qint64 ns = 0;
        for (const auto &[thread, now] : m_threadNs) {
            const auto before = earlier.m_threadNs.find(thread);
            ns += now - (before == earlier.m_threadNs.end() ? 0 : before->second);
        }
        return double(ns) / 1e9;
    }

private:
    std::map<int, qint64> m_threadNs;
};
