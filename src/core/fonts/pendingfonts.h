#pragma once

#include <QString>

#include <array>

// The three fonts a user can choose, in this order.
enum class FontTarget
{
    NoteList = 0,
    NoteContent = 1,
    Printing = 2,
};

// A font choice not yet applied: a face name and a whole point size.
struct PendingFont
{
    QString name;
    int size = 8;

    bool operator==(const PendingFont &) const = default;
};

// One pending font per target, indexed by FontTarget: the options panel fills them when it opens
// and applies them on OK; the font dialog edits one of them.
using PendingFonts = std::array<PendingFont, 3>;
