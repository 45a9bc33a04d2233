#include "ui/forms/form1.h"
#include "ui/skin/skin.h"

#include <QApplication>

#include "widgetbenchmarkmain.h"

#include <benchmark/benchmark.h>

// Building the main window with its skin and laying it out: the part of start-up this piece owns.
static void BM_SkinAndMainWindow(benchmark::State &state)
{
    for (auto _ : state) {
        Skin skin(1.0);
        Form1 form(skin);
        form.layoutMainWindow({});
        form.drawFrameBorder();
        benchmark::DoNotOptimize(form.layoutMarks());
    }
}
BENCHMARK(BM_SkinAndMainWindow)->Unit(benchmark::kMillisecond);

static void BM_MainWindowWithReadySkin(benchmark::State &state)
{
    const Skin skin(1.0);
    for (auto _ : state) {
        Form1 form(skin);
        form.layoutMainWindow({state.range(0) != 0, false, {}});
        form.drawFrameBorder();
        benchmark::DoNotOptimize(form.layoutMarks());
    }
}
BENCHMARK(BM_MainWindowWithReadySkin)->Arg(0)->Arg(1)->ArgName("fullScreen")->Unit(benchmark::kMillisecond);

QUILLBOX_WIDGET_BENCHMARK_MAIN()
