#include "ui/skin/skin.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// The whole skin is drawn while the program starts, so its cost is part of the start-up time.
static void BM_DrawWholeSkin(benchmark::State &state)
{
    const qreal ratio = qreal(state.range(0));
    for (auto _ : state) {
        Skin skin(ratio);
        benchmark::DoNotOptimize(skin.buttonFace(SkinButton::End, ButtonFace::Lit));
    }
}
BENCHMARK(BM_DrawWholeSkin)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The first skin pays for loading the fonts once; the program pays that too, but not per skin.
    Skin warmUp(1.0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
