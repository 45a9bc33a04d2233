// Idle cost of the real program with 400 notes on a private Xvfb, beside its floor, the bare window
// (bare_window: the least a Qt Widgets program does to show one frameless window of the main window's
// size). Each runs alone, is left 3 seconds to settle, then measured for QUILLBOX_BENCH_IDLE_SECONDS
// seconds (default 60, several of the title's scan sweeps): the CPU its process used and the X
// server's, as percent of one core. The goal for the program is at most 0.1 %. A second floor is the
// bare window moving a line as the title's scan line moves (bare_window --sweep): what that designed
// motion costs through Qt on this X server, whatever else a program does.
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "benchnotes.h"
#include "privatexserver.h"
#include "processcpu.h"
#include "runseconds.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>

namespace {

pid_t xServerPid = -1;

int idleSeconds()
{
    return runSeconds("QUILLBOX_BENCH_IDLE_SECONDS", 60);
}

struct IdleShare
{
    double program = 0;
    double xServer = 0;
};

std::map<int, IdleShare> &shares()
{
    static std::map<int, IdleShare> results;
    return results;
}

// Argument 0: the bare window; 1: the program; 2: the bare window with the scan line's sweep.
void BM_IdleCpu(benchmark::State &state)
{
    const bool program = state.range(0) == 1;
    const bool sweep = state.range(0) == 2;
    const QString binaries = QCoreApplication::applicationDirPath();
    QTemporaryDir dir;
    makeNotes(dir.path());
    for (auto _ : state) {
        QProcess process;
        if (program)
            process.start(binaries + QStringLiteral("/../src/quillbox"),
                          {QStringLiteral("--dir"), dir.path()});
        else
            process.start(binaries + QStringLiteral("/bare_window"),
                          sweep ? QStringList{QStringLiteral("--sweep")} : QStringList{});
        if (!process.waitForStarted(10000)) {
            state.SkipWithError("the process did not start");
            return;
        }
        const auto pid = pid_t(process.processId());
        QThread::sleep(3);
        const ProcessCpu before(pid);
        const ProcessCpu xBefore(xServerPid);
        const auto start = std::chrono::steady_clock::now();
        QThread::sleep(idleSeconds());
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        IdleShare share{100.0 * ProcessCpu(pid).secondsSince(before) / seconds,
                        100.0 * ProcessCpu(xServerPid).secondsSince(xBefore) / seconds};
        state.SetIterationTime(seconds);
        state.counters["process_percent"] = share.program;
        state.counters["x_percent"] = share.xServer;
        shares()[int(state.range(0))] = share;
        process.terminate();
        process.waitForFinished(30000);
    }
    state.SetLabel(program ? "quillbox, 400 notes"
                   : sweep ? "bare window with the scan line's sweep (floor of that motion)"
                           : "bare window (floor)");
}
BENCHMARK(BM_IdleCpu)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    const PrivateXServer server;
    if (server.display().empty()) {
        std::fprintf(stderr, "bench_idle: Xvfb is missing or did not start\n");
        return 0;
    }
    qputenv("DISPLAY", server.display().c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
    xServerPid = server.pid();
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (shares().size() == 3) {
        const IdleShare &floor = shares()[0];
        const IdleShare &program = shares()[1];
        std::printf("idle: program %.3f %% of one core (goal at most 0.1), X server %.3f %%; floor, the bare "
                    "window: %.3f %%, X server %.3f %%; ratio %.1f\n",
                    program.program, program.xServer, floor.program, floor.xServer,
                    floor.program > 0 ? program.program / floor.program : 0.0);
        const IdleShare &sweep = shares()[2];
        std::printf("floor with the same sweep: the bare window moving a line as the title's scan line moves: "
                    "%.3f %%, X server %.3f %%; ratio %.2f\n",
                    sweep.program, sweep.xServer, sweep.program > 0 ? program.program / sweep.program : 0.0);
    }
    return 0;
}
