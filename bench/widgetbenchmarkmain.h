#pragma once

#include <QApplication>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

// BENCHMARK_MAIN for benchmarks that build widgets: the same main with a QApplication around it,
// and without the warnings of pictures the skin may still lack.
#define QUILLBOX_WIDGET_BENCHMARK_MAIN()                                                                     \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        QApplication app(argc, argv);                                                                        \
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));                            \
        benchmark::Initialize(&argc, argv);                                                                  \
        benchmark::RunSpecifiedBenchmarks();                                                                 \
        benchmark::Shutdown();                                                                               \
        return 0;                                                                                            \
    }
