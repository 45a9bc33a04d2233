// CPU use of the process while each hide-mode animation plays on the normal layout's drawing area
// (401 x 337 pixels). Each animation plays for QUILLBOX_BENCH_HIDE_SECONDS seconds (default 10); the
// share of one core it used is reported as the counter cpu_percent, then the median and the highest;
// shown_per_second counts the frames and waits that reached the screen.
#include "services/mersennerandom.h"
#include "services/systemclock.h"
#include "ui/hide/animationplayer.h"
#include "ui/hide/hidecanvas.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

int playSeconds()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("QUILLBOX_BENCH_HIDE_SECONDS", &ok);
    return ok && seconds > 0 ? seconds : 10;
}

std::map<int, double> &cpuPercentByAnimation()
{
    static std::map<int, double> results;
    return results;
}

void BM_HideAnimationCpu(benchmark::State &state)
{
    const int number = static_cast<int>(state.range(0));
    QWidget window;
    window.resize(801, 500);
    HideCanvas canvas(&window);
    canvas.setGeometry(200, 72, 401, 337);
    window.show();
    MersenneRandom random;
    random.seed(static_cast<quint64>(number));
    SystemClock clock;
    QPixmap emblem(144, 144);
    emblem.fill(Qt::red);
    AnimationPlayer player(canvas,
                           AnimationContext{{}, random, clock, emblem, emblem, emblem, AnimationPacing{}});

    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        const double cpuBefore = processCpuSeconds();
        QEventLoop idle;
        QTimer stop;
        stop.setSingleShot(true);
        QObject::connect(&stop, &QTimer::timeout, &idle, [&] {
            player.requestStop();
            idle.quit();
        });
        stop.start(playSeconds() * 1000);
        // The still picture has no frame loop: measure the idle window that shows it.
        if (player.run(number))
            idle.exec();
        const double cpu = processCpuSeconds() - cpuBefore;
        const double seconds = wall.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        const double percent = 100.0 * cpu / seconds;
        state.counters["cpu_percent"] = percent;
        state.counters["shown_per_second"] = player.presentCount() / seconds;
        cpuPercentByAnimation()[number] = percent;
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (int number = 1; number <= 17; ++number)
        benchmark::RegisterBenchmark("BM_HideAnimationCpu", BM_HideAnimationCpu)
            ->Arg(number)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::vector<double> percents;
    for (const auto &[number, percent] : cpuPercentByAnimation())
        percents.push_back(percent);
    if (percents.empty())
        return 0;
    std::sort(percents.begin(), percents.end());
    const double median = percents.at(percents.size() / 2);
    std::printf("hide animations: median %.1f %% of one core (target at most 10), highest %.1f %% (target at "
                "most 25)\n",
                median, percents.back());
    return 0;
}
