/*
 * Keeps three arrays of seventeen paths, one per column, each indexed by the event's value. The
 * editing calls copy whole columns by value, and the order of those copies carries the edit state:
 * start, then the dialog's keep or revert, then apply, then stop.
 */
#include "core/sound/soundtable.h"

namespace {
std::size_t row(SoundEvent event)
{
    return static_cast<std::size_t>(event);
}
} // namespace

QString SoundTable::file(SoundEvent event, Column which) const
{
    return column(which).at(row(event));
}

void SoundTable::setFile(SoundEvent event, Column which, const QString &path)
{
    column(which).at(row(event)) = path;
}

QStringList SoundTable::activeFiles() const
{
    const ColumnFiles &active = column(Column::Active);
    // Copies the column into a list in event order.
    return QStringList(active.begin(), active.end());
}

void SoundTable::setActiveFiles(const QStringList &paths)
{
    ColumnFiles &active = column(Column::Active);
    // Runs over the table's seventeen rows, not over the list: a list of three fills rows 0..2 and
    // empties rows 3..16.
    for (std::size_t i = 0; i < active.size(); ++i)
        active.at(i) =
            i < static_cast<std::size_t>(paths.size()) ? paths.at(static_cast<qsizetype>(i)) : QString();
}

void SoundTable::startEditing()
{
    column(Column::Working) = column(Column::Active);
    column(Column::Snapshot) = column(Column::Active);
}

void SoundTable::keepWorking()
{
    column(Column::Snapshot) = column(Column::Working);
}

void SoundTable::revertWorking()
{
    column(Column::Working) = column(Column::Snapshot);
}

void SoundTable::applyWorking()
{
    column(Column::Active) = column(Column::Working);
}

void SoundTable::stopEditing()
{
    // Every path becomes the empty text, meaning no sound; the rows themselves remain.
    column(Column::Working) = ColumnFiles{};
    column(Column::Snapshot) = ColumnFiles{};
}

SoundTable::ColumnFiles &SoundTable::column(Column which)
{
    // at() throws for a column value outside 0..2.
    return m_columns.at(static_cast<std::size_t>(which));
}

const SoundTable::ColumnFiles &SoundTable::column(Column which) const
{
    return m_columns.at(static_cast<std::size_t>(which));
}
