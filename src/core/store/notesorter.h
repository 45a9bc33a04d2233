#pragma once

#include <QCollator>

class NoteCollection;

struct SortResult
{
    int sortMode = 0;       // the stored sort_mode with its ones digit set to the order
    bool reordered = false; // the list must be cleared and refilled from the collection
    int selectedRow = -1;   // where the selected note now is; select it and scroll it to the top
};

// Sorts the note list by one of its six orders. Keys compare without regard to case in the collation of
// the given locale, and the notes are exchanged in one fixed sequence (each note i against every later
// note c, swapping when c sorts strictly before i, or strictly after for a descending order), so that
// notes with equal keys always end in the same places.
class NoteSorter final
{
public:
    NoteSorter();
    explicit NoteSorter(const QLocale &locale);

    // order 0 only records that the list is no longer kept sorted; 1 to 6 reorder the collection.
    SortResult sort(NoteCollection &notes, int order, int selectedRow, int sortMode) const;

private:
    QCollator m_collator;
};
