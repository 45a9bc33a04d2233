// CPU use while each hide-mode animation plays on the normal layout's drawing area (401 x 337
// pixels), on a private Xvfb: the benchmark's own process and the X server's share (read from the
// server's per-thread schedstat), since drawing that reaches the screen costs the server as much again.
// Each animation plays for QUILLBOX_BENCH_HIDE_SECONDS seconds (default 10). Two floors: the same
// window shown idle for as long, and its canvas shown again whole 60 times a second with nothing
// drawn (what the window system path alone costs at the animations' rate). Counters: program_percent and x_percent of one core, their
// total_percent, and paints_per_second, the paints of the canvas that went to the window system.
// Where Xvfb is missing the run falls back to the offscreen platform and reports no X share.
#include "services/mersennerandom.h"
#include "services/systemclock.h"
#include "ui/hide/animationplayer.h"
#include "ui/hide/hidecanvas.h"

#include "privatexserver.h"
#include "processcpu.h"
#include "runseconds.h"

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

pid_t xServerPid = -1;

double ownCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

int playSeconds()
{
    return runSeconds("QUILLBOX_BENCH_HIDE_SECONDS", 10);
}

struct CpuShare
{
    double program = 0;
    double xServer = 0;
    double total() const { return program + xServer; }
};

std::map<int, CpuShare> &shareByAnimation()
{
    static std::map<int, CpuShare> results;
    return results;
}

CpuShare &idleShare()
{
    static CpuShare share;
    return share;
}

CpuShare &refreshShare()
{
    static CpuShare share;
    return share;
}

// The main window's drawing area, shown in a window of the main window's size; counts its paints.
struct Stage final : QObject
{
    Stage()
    {
        window.resize(801, 500);
        canvas.setGeometry(200, 72, 401, 337);
        canvas.installEventFilter(this);
        window.show();
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    QWidget window;
    HideCanvas canvas{&window};
    int paints = 0;
};

// Runs `play` (which returns once its time is up) and reports the CPU it and the X server used.
template <typename Play> CpuShare measure(benchmark::State &state, Play &&play)
{
    QElapsedTimer wall;
    wall.start();
    const double programBefore = ownCpuSeconds();
    const ProcessCpu xBefore(xServerPid);
    play();
    const double seconds = wall.nsecsElapsed() / 1e9;
    state.SetIterationTime(seconds);
    CpuShare share{100.0 * (ownCpuSeconds() - programBefore) / seconds,
                   100.0 * ProcessCpu(xServerPid).secondsSince(xBefore) / seconds};
    state.counters["program_percent"] = share.program;
    state.counters["x_percent"] = share.xServer;
    state.counters["total_percent"] = share.total();
    return share;
}

void waitSeconds(int seconds)
{
    QEventLoop idle;
    QTimer::singleShot(seconds * 1000, &idle, &QEventLoop::quit);
    idle.exec();
}

void BM_IdleWindowCpu(benchmark::State &state)
{
    Stage stage;
    waitSeconds(1); // the first paint and mapping are not part of idling
    for (auto _ : state)
        idleShare() = measure(state, [] { waitSeconds(playSeconds()); });
}

// The second floor: the canvas shows its whole area again HideCanvas::UpdatesPerSecond times a
// second with nothing drawn, the least any animation at that rate costs through Qt's widgets on X.
void BM_CanvasRefreshCpu(benchmark::State &state)
{
    Stage stage;
    waitSeconds(1);
    QTimer refresh;
    refresh.setTimerType(Qt::PreciseTimer);
    QObject::connect(&refresh, &QTimer::timeout, &stage.canvas,
                     [&stage] { stage.canvas.showChanged(stage.canvas.rect()); });
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        stage.paints = 0;
        refresh.start(1000 / HideCanvas::UpdatesPerSecond);
        refreshShare() = measure(state, [] { waitSeconds(playSeconds()); });
        refresh.stop();
        state.counters["paints_per_second"] = stage.paints / (wall.nsecsElapsed() / 1e9);
    }
}

void BM_HideAnimationCpu(benchmark::State &state)
{
    const int number = static_cast<int>(state.range(0));
    Stage stage;
    MersenneRandom random;
    random.seed(static_cast<quint64>(number));
    SystemClock clock;
    QPixmap emblem(144, 144);
    emblem.fill(Qt::red);
    AnimationPlayer player(stage.canvas, AnimationContext{{},
                                                          random,
                                                          clock,
                                                          emblem,
                                                          [&emblem] { return emblem; },
                                                          [&emblem] { return emblem; },
                                                          AnimationPacing{}});
    waitSeconds(1);

    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        stage.paints = 0;
        shareByAnimation()[number] = measure(state, [&] {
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
        });
        state.counters["paints_per_second"] = stage.paints / (wall.nsecsElapsed() / 1e9);
    }
}

void printSummary()
{
    std::vector<double> programs;
    int highest = 0;
    for (const auto &[number, share] : shareByAnimation()) {
        programs.push_back(share.program);
        if (highest == 0 || share.total() > shareByAnimation()[highest].total())
            highest = number;
    }
    if (programs.empty())
        return;
    std::sort(programs.begin(), programs.end());
    const double median = programs.at(programs.size() / 2);
    const CpuShare &idle = idleShare();
    std::printf(
        "hide animations (%s): program median %.2f %% of one core (goal at most 2); program + X server "
        "highest %.2f %% (animation %d; goal at most 5 each)\n",
        xServerPid > 0 ? "xcb on Xvfb" : "offscreen, no X server", median,
        shareByAnimation()[highest].total(), highest);
    std::printf("floor, the same window idle: program %.2f %%, program + X server %.2f %%; highest animation "
                "above it by %.2f points (x%.1f)\n",
                idle.program, idle.total(), shareByAnimation()[highest].total() - idle.total(),
                idle.total() > 0 ? shareByAnimation()[highest].total() / idle.total() : 0.0);
    const CpuShare &refresh = refreshShare();
    std::printf("floor, the whole canvas shown again %d times a second with nothing drawn: program %.2f %%, "
                "program + X server %.2f %%; median animation x%.2f, highest x%.2f\n",
                HideCanvas::UpdatesPerSecond, refresh.program, refresh.total(),
                refresh.program > 0 ? median / refresh.program : 0.0,
                refresh.total() > 0 ? shareByAnimation()[highest].total() / refresh.total() : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    const PrivateXServer server;
    if (server.display().empty()) {
        std::fprintf(stderr,
                     "bench_hide: no Xvfb; measuring on the offscreen platform without the X share\n");
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        qputenv("DISPLAY", server.display().c_str());
        qputenv("QT_QPA_PLATFORM", "xcb");
        xServerPid = server.pid();
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("BM_IdleWindowCpu", BM_IdleWindowCpu)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("BM_CanvasRefreshCpu", BM_CanvasRefreshCpu)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
    for (int number = 1; number <= 17; ++number)
        benchmark::RegisterBenchmark("BM_HideAnimationCpu", BM_HideAnimationCpu)
            ->Arg(number)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}
