#include "core/store/notestore.h"
#include "ui/forms/form1.h"
#include "ui/motion/noteareatransitions.h"
#include "ui/workflow/noteworkflow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>

#include "runningprogram.h"
#include "widgetbenchmarkmain.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <sys/resource.h>

namespace {

// Selecting a protected 64 KiB note that was unlocked: its content unscrambled and shown.
void BM_ShowUnlockedProtectedNote(benchmark::State &state)
{
    Running run;
    NoteStore &store = run.lockedLongNote();
    QListWidget *list = run.program->form().controls().List1;
    for (auto _ : state) {
        list->setCurrentRow(0);
        store.setNoteUnlocked(true);
        run.program->form().controls().Text1->setPlainText(store.ReadNoteText(1));
        state.PauseTiming();
        list->setCurrentRow(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowUnlockedProtectedNote)->Unit(benchmark::kMillisecond);

// The store's part alone: the protected note's file read and unscrambled.
void BM_ReadUnlockedProtectedNote(benchmark::State &state)
{
    Running run;
    NoteStore &store = run.lockedLongNote();
    store.setNoteUnlocked(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.ReadNoteText(1));
}
BENCHMARK(BM_ReadUnlockedProtectedNote)->Unit(benchmark::kMillisecond);

// Opening the editor with animation off, as Edit does; closed again outside the measured time.
void BM_OpenEditorAnimationOff(benchmark::State &state)
{
    Running run;
    run.addNotes(50, QStringLiteral("a short note\nof two lines"));
    run.program->form().controls().List1->setCurrentRow(3);
    NoteWorkflow &workflow = run.program->noteWorkflow();
    for (auto _ : state) {
        workflow.Edit();
        state.PauseTiming();
        workflow.Cancel();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenEditorAnimationOff)->Unit(benchmark::kMillisecond);

// The three shapes of a 1 MiB note: one line of words, one unbroken word, lines of 64 characters.
QString mebibyteNote(int shape)
{
    constexpr qsizetype Size = 1024 * 1024;
    switch (shape) {
    case 0:
        return QStringLiteral("word ").repeated(Size / 5);
    case 1:
        return QString(Size, QLatin1Char('x'));
    default:
        return (QString(63, QLatin1Char('x')) + QLatin1Char('\n')).repeated(Size / 64);
    }
}

// Selecting note 1 until its content box has painted what it shows first; note 2 is selected
// outside the measured time.
void timeSelectingFirstNote(benchmark::State &state, const Form1Controls &c)
{
    for (auto _ : state) {
        c.List1->setCurrentRow(0);
        c.Text1->viewport()->repaint();
        state.PauseTiming();
        c.List1->setCurrentRow(1);
        state.ResumeTiming();
    }
}

// Selecting a 1 MiB note until its content box has painted what it shows first.
void BM_ShowMebibyteNote(benchmark::State &state)
{
    Running run;
    run.addNotes(2, mebibyteNote(int(state.range(0))));
    timeSelectingFirstNote(state, run.program->form().controls());
}
BENCHMARK(BM_ShowMebibyteNote)->ArgName("shape")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The rest of a selected 1 MiB note taken in by the content box, a part at a time; the counter is
// the longest single turn of the event loop.
void BM_ShowRestOfMebibyteNote(benchmark::State &state)
{
    Running run;
    run.addNotes(2, mebibyteNote(int(state.range(0))));
    const Form1Controls &c = run.program->form().controls();
    NoteContentBox &box = run.program->noteWorkflow().contentBox();
    double longestTurnMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        c.List1->setCurrentRow(1);
        while (!box.shownWhole())
            QCoreApplication::processEvents();
        c.List1->setCurrentRow(0);
        state.ResumeTiming();
        while (!box.shownWhole()) {
            QElapsedTimer turn;
            turn.start();
            QCoreApplication::processEvents();
            c.Text1->viewport()->repaint();
            longestTurnMs = std::max(longestTurnMs, turn.nsecsElapsed() / 1e6);
        }
    }
    state.counters["longest_turn_ms"] = longestTurnMs;
}
BENCHMARK(BM_ShowRestOfMebibyteNote)->ArgName("shape")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Selecting a note of 100 MB: its file is not read to be shown. The counter is the process's peak
// resident memory afterwards, in MiB.
void BM_ShowHundredMegabyteNote(benchmark::State &state)
{
    Running run;
    run.addNotes(2, QStringLiteral("small"));
    {
        QFile file(run.program->store().noteFilePath(1));
        if (!file.open(QIODevice::Append))
            state.SkipWithError("the note file cannot be opened");
        const QByteArray line = QByteArray(98, 'x') + "\r\n";
        for (int i = 0; i < 1000 * 1000; ++i)
            file.write(line);
    }
    timeSelectingFirstNote(state, run.program->form().controls());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mib"] = double(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_ShowHundredMegabyteNote)->Unit(benchmark::kMillisecond);

} // namespace

QUILLBOX_WIDGET_BENCHMARK_MAIN()
