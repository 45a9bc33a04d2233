#pragma once

#include <benchmark/benchmark.h>

#include <ctime>

// Every figure is printed beside the floor it is held to, measured in the same run: the floor's
// figure and the ratio of the two (how many times the floor's cost the measured work takes).

// The CPU time this thread has used, in seconds: a busy machine slows a run less than wall time.
inline double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The thread CPU seconds one run of work takes, averaged over runs.
template <typename Work> double cpuSecondsPerRun(benchmark::IterationCount runs, Work &&work)
{
    const double start = threadCpuSeconds();
    for (benchmark::IterationCount run = 0; run < runs; ++run)
        work();
    return (threadCpuSeconds() - start) / double(runs);
}

// Adds the floor's cost of one run (milliseconds) and the measured work's cost as a multiple of it.
inline void reportAgainstFloor(benchmark::State &state, double seconds, double floorSeconds)
{
    state.counters["floor_ms"] = floorSeconds * 1e3;
    state.counters["x_floor"] = seconds / floorSeconds;
}
