#include "ui/workflow/notelistrows.h"

#include "core/store/notefilenames.h"
#include "core/store/notestore.h"

#include <QListWidget>
#include <QSignalBlocker>

#include <QCoreApplication>

namespace {

// A sync tool's conflict copy is a note of its own; its row says what it is.
QString rowText(const NoteRecord &record)
{
    if (!isConflictCopyName(record.fileBaseName))
        return record.listSubject();
    return QCoreApplication::translate("NoteListRows", "%1 [conflict copy]").arg(record.listSubject());
}

// A row that knows its note by the note's file name, so that a sort can move it with its note, and
// that orders by its place in the new order.
class NoteRow final : public QListWidgetItem
{
public:
    static constexpr int RowType = QListWidgetItem::UserType + 1;

    explicit NoteRow(const NoteRecord &record)
        : QListWidgetItem(rowText(record), nullptr, RowType), m_note(record.fileBaseName)
    {
    }

    static NoteRow *of(QListWidgetItem *item)
    {
        return item && item->type() == RowType ? static_cast<NoteRow *>(item) : nullptr;
    }
    const QString &note() const { return m_note; }
    void setPlace(int place) { m_place = place; }
    bool operator<(const QListWidgetItem &other) const override
    {
        return m_place < static_cast<const NoteRow &>(other).m_place;
    }

private:
    QString m_note;
    int m_place = 0;
};

} // namespace

NoteListRows::NoteListRows(QListWidget &list, const NoteStore &store) : m_list(list), m_store(store) {}

QString NoteListRows::textOf(int row) const
{
    return rowText(m_store.collection().note(row + 1));
}

void NoteListRows::fill()
{
    const QSignalBlocker blocker(m_list);
    m_list.clear();
    for (const NoteRecord &record : m_store.collection().records())
        m_list.addItem(new NoteRow(record));
}

void NoteListRows::reorder()
{
    const QSignalBlocker blocker(m_list);
    const QList<NoteRecord> &records = m_store.collection().records();
    if (records.size() != m_list.count()) {
        fill();
        return;
    }
    QHash<QString, int> places;
    places.reserve(records.size());
    for (int place = 0; place < records.size(); ++place)
        places.insert(records.at(place).fileBaseName, place);
    QList<bool> taken(records.size(), false);
    for (int row = 0; row < m_list.count(); ++row) {
        NoteRow *const item = NoteRow::of(m_list.item(row));
        const int place = item ? places.value(item->note(), -1) : -1;
        if (place < 0 || taken.at(place)) {
            fill();
            return;
        }
        taken[place] = true;
        item->setPlace(place);
    }
    // One change of the list's layout, which the selection follows, rather than a change per row.
    m_list.sortItems();
}

void NoteListRows::insertNewest()
{
    const QSignalBlocker blocker(m_list);
    m_list.insertItem(0, new NoteRow(m_store.collection().note(1)));
}

void NoteListRows::rename(int row)
{
    m_list.item(row)->setText(textOf(row));
}

void NoteListRows::remove(int row)
{
    const QSignalBlocker blocker(m_list);
    delete m_list.takeItem(row);
}

void NoteListRows::move(int fromRow, int toRow)
{
    const QSignalBlocker blocker(m_list);
    QListWidgetItem *item = m_list.takeItem(fromRow);
    m_list.insertItem(toRow, item);
}
