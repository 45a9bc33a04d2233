#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

class QSocketNotifier;

// Watches the data directory for note files that other programs add, replace, change or remove. Sync
// tools replace a file by renaming a temporary file over it, so the directory is watched (inotify),
// not the files: a rename, a create, a delete and a write that closes all show there. Events on names
// that are no note files (temporary and partial files, the settings file) are not heard. A burst of
// events is told as one, once the directory has been quiet for SettleMs, and never later than
// LongestWaitMs after its first event, however long the burst lasts. Nothing runs while nothing
// changes: no polling.
class NoteFolderWatch final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NoteFolderWatch)

public:
    static constexpr int SettleMs = 100;
    static constexpr int LongestWaitMs = 1000;

    explicit NoteFolderWatch(QString directory, QObject *parent = nullptr);
    ~NoteFolderWatch() override;

    // False when the directory cannot be watched; the notes are then read at start only.
    bool start();

Q_SIGNALS:
    void changed();

private:
    void readEvents();
    void heard();

    QString m_directory;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QTimer m_settle;
    QElapsedTimer m_firstUntold;
};
