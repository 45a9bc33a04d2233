// Memory after notes are added and deleted by keys, as a user does it all day: Alt+A, a subject,
// F9 to save; Delete and Enter to confirm. The heap in use must not grow with the cycles: the
// figure is the bytes the heap grew by per cycle over a thousand cycles, after a warm-up that lets
// caches fill, against a floor of zero growth.
#include "app/program.h"
#include "ui/forms/form1.h"

#include <QLineEdit>
#include <QTest>

#include "benchprogram.h"
#include "widgetbenchmarkmain.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

constexpr int WarmUpCycles = 100;
constexpr int MeasuredCycles = 1000;

void press(Program &program, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(program.form().windowHandle(), key, modifiers);
    QCoreApplication::processEvents();
}

// Whether the note was added and deleted again.
bool addAndDelete(Program &program)
{
    press(program, Qt::Key_A, Qt::AltModifier);
    QTest::keyClicks(program.form().controls().Text2, QStringLiteral("a note"));
    press(program, Qt::Key_F9);
    const bool added = program.store().collection().count() == 1;
    press(program, Qt::Key_Delete);
    press(program, Qt::Key_Return);
    return added && program.store().collection().count() == 0;
}

std::size_t heapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

void BM_AddAndDeleteByKeys(benchmark::State &state)
{
    BenchProgram run;
    Program &program = *run.program;
    program.form().show();
    QCoreApplication::processEvents();
    for (int cycle = 0; cycle < WarmUpCycles; ++cycle) {
        if (!addAndDelete(program)) {
            state.SkipWithError("a note was not added and deleted by the keys");
            return;
        }
    }
    const std::size_t before = heapInUse();
    for (auto _ : state) {
        for (int cycle = 0; cycle < MeasuredCycles; ++cycle)
            addAndDelete(program);
    }
    const double cycles = double(state.iterations()) * MeasuredCycles;
    const double grown = double(heapInUse()) - double(before);
    state.counters["bytes_per_cycle"] = grown / cycles;
    state.counters["floor_bytes_per_cycle"] = 0;
    state.SetLabel("heap in use (mallinfo2), floor: no growth");
}

} // namespace

BENCHMARK(BM_AddAndDeleteByKeys)->Iterations(1)->Unit(benchmark::kMillisecond);

QUILLBOX_WIDGET_BENCHMARK_MAIN();
