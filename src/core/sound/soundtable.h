#pragma once

#include "core/sound/soundevent.h"

#include <QString>
#include <QStringList>

#include <array>

// The sound file of every event in three columns. The active column is what plays and what the
// settings file stores; the options panel edits the working column, and the snapshot column is what
// the sound dialog's Cancel returns to. An empty path means no sound.
class SoundTable final
{
public:
    enum class Column : int
    {
        Active = 0,
        Working = 1,
        Snapshot = 2
    };

    QString file(SoundEvent event, Column column = Column::Active) const;
    void setFile(SoundEvent event, Column column, const QString &path);

    // The active column as the settings file holds it: seventeen paths in event order. A shorter
    // list leaves the missing events silent, a longer one has its surplus ignored.
    QStringList activeFiles() const;
    void setActiveFiles(const QStringList &paths);

    // Opening the options panel: the working and snapshot columns take the active files.
    void startEditing();
    // The sound dialog's OK: the snapshot takes the working column.
    void keepWorking();
    // The sound dialog's Cancel: the working column goes back to the snapshot.
    void revertWorking();
    // The options panel's OK: the working files become the active ones.
    void applyWorking();
    // Closing the options panel: the working and snapshot columns are emptied.
    void stopEditing();

private:
    using ColumnFiles = std::array<QString, SoundEventCount>;

    ColumnFiles &column(Column which);
    const ColumnFiles &column(Column which) const;

    std::array<ColumnFiles, 3> m_columns;
};
