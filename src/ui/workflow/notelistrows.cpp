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
        m_list.addItem(rowText(record));
}

void NoteListRows::reorder()
{
    const QSignalBlocker blocker(m_list);
    const QList<NoteRecord> &records = m_store.collection().records();
    if (records.size() != m_list.count()) {
        fill();
        return;
    }
    for (int row = 0; row < m_list.count(); ++row) {
        QListWidgetItem *item = m_list.item(row);
        const QString text = records.at(row).listSubject();
        if (item->text() != text)
            item->setText(text);
    }
}

void NoteListRows::insertNewest()
{
    const QSignalBlocker blocker(m_list);
    m_list.insertItem(0, textOf(0));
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
