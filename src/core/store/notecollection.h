#pragma once

#include "core/store/noterecord.h"

#include <QList>

// The ordered notes, 1 to count(), as the note list shows them. At most MaxNotes, no two with the
// same file base name.
class NoteCollection
{
public:
    static constexpr int MaxNotes = 400;

    int count() const { return int(m_records.size()); }
    bool isEmpty() const { return m_records.isEmpty(); }
    bool isFull() const { return count() >= MaxNotes; }

    // 1-based, as everywhere in the program: note n is list row n - 1.
    NoteRecord &note(int n) { return m_records[n - 1]; }
    const NoteRecord &note(int n) const { return m_records[n - 1]; }

    const QList<NoteRecord> &records() const { return m_records; }

    bool containsFileBaseName(const QString &fileBaseName) const
    {
        for (const NoteRecord &record : m_records) {
            if (record.fileBaseName == fileBaseName)
                return true;
        }
        return false;
    }

    void append(const NoteRecord &record) { m_records.append(record); }
    void prepend(const NoteRecord &record) { m_records.prepend(record); }
    void insert(int n, const NoteRecord &record) { m_records.insert(n - 1, record); }
    void remove(int n) { m_records.removeAt(n - 1); }
    void move(int from, int to) { m_records.move(from - 1, to - 1); }
    void swap(int a, int b) { m_records.swapItemsAt(a - 1, b - 1); }
    void clear() { m_records.clear(); }

private:
    QList<NoteRecord> m_records;
};
