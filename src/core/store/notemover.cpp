/*
 * Moves the selected note one row, or to either end, and reports the rows the list must change.
 * Rows here are 0-based, while NoteCollection::move takes 1-based numbers, hence the +1 on both.
 */
#include "core/store/notemover.h"

#include "core/store/notecollection.h"
#include "core/store/sortmode.h"

namespace {

int targetRow(int row, int count, MoveDirection direction)
{
    switch (direction) {
    case MoveDirection::Up:
        return row - 1;
    case MoveDirection::Down:
        return row + 1;
    case MoveDirection::ToFirst:
        return 0;
    case MoveDirection::ToLast:
        break;
    }
    return count - 1;
}

} // namespace

MoveResult moveNote(NoteCollection &notes, int selectedRow, MoveDirection direction, int sortMode)
{
    MoveResult result;
    result.sortMode = sortMode;
    if (selectedRow < 0 || selectedRow >= notes.count())
        return result;

    result.sortMode = SortMode::withKeptOrder(sortMode, 0);
    const int target = targetRow(selectedRow, notes.count(), direction);
    // Up from row 0, Down from the last row, or ToFirst on row 0 moves nothing: moved stays false,
    // with fromRow and toRow at -1.
    if (target < 0 || target >= notes.count() || target == selectedRow)
        return result;

    notes.move(selectedRow + 1, target + 1);
    result.moved = true;
    result.fromRow = selectedRow;
    result.toRow = target;
    return result;
}
