#include "core/store/notecollection.h"
#include "core/store/notesorter.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

namespace {

// A full list of notes with mixed-case subjects, many of them equal, and spread stamps.
NoteCollection fullCollection()
{
    QRandomGenerator random(2024);
    NoteCollection notes;
    for (int n = 0; n < NoteCollection::MaxNotes; ++n) {
        NoteRecord record;
        record.fileBaseName = QStringLiteral("quil%1").arg(n, 4, 10, QLatin1Char('0'));
        record.subject =
            QStringLiteral("%1 Shopping list %2").arg(QChar(u'A' + random.bounded(26))).arg(n % 50);
        if (random.bounded(2) == 0)
            record.subject = record.subject.toLower();
        record.created = QStringLiteral("2024%1").arg(random.bounded(100000000), 10, 10, QLatin1Char('0'));
        record.modified = record.created;
        notes.append(record);
    }
    return notes;
}

void sortFullList(benchmark::State &state)
{
    // The second argument picks a language's collation (1) rather than the plain one of the C locale (0).
    const NoteSorter sorter(state.range(1) != 0 ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                : QLocale(QLocale::C));
    const NoteCollection unsorted = fullCollection();
    const int order = int(state.range(0));
    for (auto _ : state) {
        NoteCollection notes = unsorted;
        const SortResult result = sorter.sort(notes, order, 200, 0);
        benchmark::DoNotOptimize(result.selectedRow);
    }
}

} // namespace

// Orders 1 (subject, ascending) and 4 (created, descending): the target is under 5 ms for 400 notes.
BENCHMARK(sortFullList)->Args({1, 0})->Args({1, 1})->Args({4, 1})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
