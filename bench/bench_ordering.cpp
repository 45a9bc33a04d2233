// Sorting 400 notes. BM_SortThroughTheList: from the sort's command (as a list menu item runs it) until
// the window has painted the list in its new order (and the content box, where it changed, in the same
// pass), in a running program with its window shown; the goal is at most 2 ms. Its floor, printed
// beside it with the ratio, is the sort of the same collection alone; sortFullList times that sort in
// both collations.
#include "core/store/notecollection.h"
#include "core/store/notesorter.h"
#include "ui/forms/form1.h"
#include "ui/workflow/listordering.h"

#include <QEvent>
#include <QListWidget>
#include <QRandomGenerator>

#include "floor.h"
#include "runningprogram.h"
#include "widgetbenchmarkmain.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

QString subjectOf(QRandomGenerator &random, int n)
{
    const QString subject =
        QStringLiteral("%1 Shopping list %2").arg(QChar(u'A' + random.bounded(26))).arg(n % 50);
    return random.bounded(2) == 0 ? subject.toLower() : subject;
}

// A full list of notes with mixed-case subjects, many of them equal, and spread stamps.
NoteCollection fullCollection()
{
    QRandomGenerator random(2024);
    NoteCollection notes;
    for (int n = 0; n < NoteCollection::MaxNotes; ++n) {
        NoteRecord record;
        record.fileBaseName = QStringLiteral("quil%1").arg(n, 4, 10, QLatin1Char('0'));
        record.subject = subjectOf(random, n);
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
BENCHMARK(sortFullList)->Args({1, 0})->Args({1, 1})->Args({4, 1})->Unit(benchmark::kMillisecond);

// Tells when a widget has painted.
class PaintFlag final : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_SortThroughTheList(benchmark::State &state)
{
    Running run;
    QRandomGenerator random(2024);
    for (int n = 0; n < NoteCollection::MaxNotes; ++n)
        run.program->store().SaveNewNote(subjectOf(random, n), QStringLiteral("A note of a few words.\r\n"));
    run.program->noteListRows().fill();
    QListWidget *list = run.program->form().controls().List1;
    list->setCurrentRow(200);
    PaintFlag listPainted;
    list->viewport()->installEventFilter(&listPainted);
    const NoteSorter sorter;
    int order = 1;
    double seconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        NoteCollection notes = run.program->store().collection();
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(sorter.sort(notes, order, list->currentRow(), 0));
        floorSeconds += secondsSince(start);
        QCoreApplication::processEvents();
        listPainted.painted = false;
        state.ResumeTiming();

        start = std::chrono::steady_clock::now();
        run.program->listOrdering().Sort(order);
        while (!listPainted.painted)
            QCoreApplication::processEvents();
        seconds += secondsSince(start);
        order = order == 1 ? 2 : 1;
    }
    const auto runs = double(state.iterations());
    state.counters["click_to_paint_ms"] = seconds / runs * 1e3;
    reportAgainstFloor(state, seconds / runs, floorSeconds / runs);
}
BENCHMARK(BM_SortThroughTheList)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

QUILLBOX_WIDGET_BENCHMARK_MAIN()
