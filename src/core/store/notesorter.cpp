#include "core/store/notesorter.h"

#include "core/store/notecollection.h"
#include "core/store/sortmode.h"
#include "core/store/sortorders.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// Ranks the keys once so that the exchange sequence compares small numbers: equal ranks for keys the
// collation holds equal, and rank order for collation order. Comparing collated text afresh at each of
// the up to 79,800 exchanges would cost far more.
QList<int> collationRanks(const NoteCollection &notes, SortKey key, const QCollator &collator)
{
    const int count = notes.count();
    QList<int> byKey(count);
    std::iota(byKey.begin(), byKey.end(), 0);
    auto keyOf = [&](int index) -> const QString & { return sortKeyText(notes.records()[index], key); };
    std::sort(byKey.begin(), byKey.end(),
              [&](int a, int b) { return collator.compare(keyOf(a), keyOf(b)) < 0; });

    QList<int> ranks(count);
    int rank = 0;
    for (int k = 0; k < count; ++k) {
        if (k > 0 && collator.compare(keyOf(byKey[k - 1]), keyOf(byKey[k])) != 0)
            ++rank;
        ranks[byKey[k]] = rank;
    }
    return ranks;
}

} // namespace

NoteSorter::NoteSorter() : NoteSorter(QLocale::system()) {}

NoteSorter::NoteSorter(const QLocale &locale) : m_collator(locale)
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

SortResult NoteSorter::sort(NoteCollection &notes, int order, int selectedRow, int sortMode) const
{
    SortResult result;
    result.sortMode = SortMode::withKeptOrder(sortMode, order);
    result.selectedRow = selectedRow;
    const SortOrder *sortOrder = findSortOrder(order);
    if (sortOrder == nullptr)
        return result;

    QList<int> ranks = collationRanks(notes, sortOrder->key, m_collator);
    // The exchanges move the ranks and the notes' former places; the notes move once, at the end.
    const int count = notes.count();
    QList<int> formerPlaces(count);
    std::iota(formerPlaces.begin(), formerPlaces.end(), 0);
    int selected = selectedRow; // 0-based index into ranks, -1 for none
    for (int i = 0; i < count; ++i) {
        for (int c = i + 1; c < count; ++c) {
            const bool exchange = sortOrder->ascending ? ranks[c] < ranks[i] : ranks[c] > ranks[i];
            if (!exchange)
                continue;
            std::swap(formerPlaces[i], formerPlaces[c]);
            std::swap(ranks[i], ranks[c]);
            if (selected == i)
                selected = c;
            else if (selected == c)
                selected = i;
        }
    }
    NoteCollection sorted;
    for (const int place : std::as_const(formerPlaces))
        sorted.append(notes.records()[place]);
    notes = std::move(sorted);
    result.reordered = true;
    result.selectedRow = selected;
    return result;
}
