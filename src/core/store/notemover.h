#pragma once

class NoteCollection;

enum class MoveDirection
{
    Up,
    Down,
    ToFirst,
    ToLast,
};

// What the note list must do to mirror a move: when moved, take the row at fromRow out and insert it at
// toRow (the rows between shift by one toward fromRow), then select toRow.
struct MoveResult
{
    int sortMode = 0; // the stored sort_mode; any move with a selection ends the kept sort order
    bool moved = false;
    int fromRow = -1;
    int toRow = -1;
};

// Moves the selected note (list row selectedRow, -1 for none). A move at the edge changes no note but
// still ends the kept sort order; without a selection nothing changes at all.
MoveResult moveNote(NoteCollection &notes, int selectedRow, MoveDirection direction, int sortMode);
