#pragma once

#include <QString>

class NoteStore;
class QListWidget;

// The rows of the note list `List1`, one for each note of the store in the collection's order. Every
// change of the notes reaches the list through here, each row's text taken from its note's record.
// The list's selection signals stay quiet while rows come and go: the caller selects a row after.
class NoteListRows final
{
public:
    NoteListRows(QListWidget &list, const NoteStore &store);

    // Every row afresh from the collection.
    void fill();
    // The rows in the collection's new order after a sort. The rows stay and move with their notes,
    // in one step, far cheaper than making every row again.
    void reorder();
    // The row of note 1, the note saved last, at the top.
    void insertNewest();
    // The text of a row whose note's subject has changed.
    void rename(int row);
    void remove(int row);
    // The row that mirrors a note moved from one place to another.
    void move(int fromRow, int toRow);

private:
    QString textOf(int row) const;

    QListWidget &m_list;
    const NoteStore &m_store;
};
