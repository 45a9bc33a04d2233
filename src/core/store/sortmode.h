#pragma once

// The stored sort_mode number carries two small settings in its decimal digits: the ones digit is the
// kept sort order of the note list (0 none, 1 to 6 an order), the tens digit is 1 once the user declined
// the long explanation of how to delete a protected note by hand.
namespace SortMode {

constexpr int keptOrder(int sortMode)
{
    return sortMode % 10;
}

constexpr int withKeptOrder(int sortMode, int order)
{
    return sortMode - sortMode % 10 + order;
}

constexpr bool showsLongDeleteRefusal(int sortMode)
{
    return sortMode / 10 % 10 == 0;
}

constexpr int withLongDeleteRefusalDeclined(int sortMode)
{
    return showsLongDeleteRefusal(sortMode) ? sortMode + 10 : sortMode;
}

} // namespace SortMode
