#include "ui/workflow/notelistrows.h"

#include "core/store/notestore.h"

#include <QListWidget>
#include <QSignalBlocker>

NoteListRows::NoteListRows(QListWidget &list, const NoteStore &store) : m_list(list), m_store(store) {}

QString NoteListRows::textOf(int row) const
{
    return m_store.collection().note(row + 1).listSubject();
}

void NoteListRows::fill()
{
    const QSignalBlocker blocker(m_list);
    m_list.clear();
    for (const NoteRecord &record : m_store.collection().records())
        m_list.addItem(record.listSubject());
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
