#include "app/program.h"
#include "forms/form1.h"
#include "forms/startform.h"
#include "services/productionservices.h"
#include "skin/noteareatransitions.h"
#include "skin/skin.h"
#include "store/notestore.h"
#include "workflow/listordering.h"
#include "workflow/noteworkflow.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "widgetbenchmarkmain.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A running program on a fresh data directory, its window shown, animation off.
struct Running
{
    QTemporaryDir dir;
    Skin skin{1.0};
    ProductionServices production{skin.programIcon()};
    StartForm splash{skin};
    std::unique_ptr<Program> program;

    Running()
    {
        program = std::make_unique<Program>(dir.path() + QLatin1Char('/'), production.services(), skin);
        program->load(splash);
        program->settings().ani_on = false;
    }

    // Two notes of 64 KiB in lines of 64 characters, as a long note is typed; note 1 locked.
    NoteStore &lockedLongNote()
    {
        const QString content = (QString(63, QLatin1Char('x')) + QLatin1Char('\n')).repeated(1024);
        addNotes(2, content);
        program->store().Lock(1, QStringLiteral("secret"), content);
        return program->store();
    }

    void addNotes(int count, const QString &content)
    {
        for (int i = 0; i < count; ++i)
            program->store().SaveNewNote(QStringLiteral("subject %1").arg((i * 7919) % count), content);
        program->listOrdering().refillList();
    }
};

// Sorting 400 notes through the list: the collection sorted, the list refilled, the note shown again.
void BM_SortFourHundredThroughTheList(benchmark::State &state)
{
    Running run;
    run.addNotes(400, QStringLiteral("content"));
    run.program->form().controls().List1->setCurrentRow(200);
    int order = 1;
    for (auto _ : state) {
        run.program->listOrdering().Sort(order);
        order = order == 1 ? 2 : 1;
    }
}
BENCHMARK(BM_SortFourHundredThroughTheList)->Unit(benchmark::kMillisecond);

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

} // namespace

QUILLBOX_WIDGET_BENCHMARK_MAIN()
