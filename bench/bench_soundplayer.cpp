// How long a sound request holds up the user-interface thread when no sound server is there: every
// command plays its event first, so this cost lands on every click of a machine without sound.

#include "services/plugins/canberrasoundplayer.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {
// A valid, empty 16-bit mono WAV: the file is never the slow part.
QByteArray emptyWav()
{
    return QByteArray::fromHex(
        "524946462400000057415645666d7420100000000100010044ac000088580100020010006461746100000000");
}

void BM_PlayWithoutSoundServer(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.wav"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(emptyWav()) != emptyWav().size()) {
        state.SkipWithError("cannot write the sound file");
        return;
    }
    file.close();
    setenv("PULSE_SERVER", qPrintable(QStringLiteral("unix:") + dir.filePath(QStringLiteral("nowhere"))), 1);
    CanberraSoundPlayer player;
    for (auto _ : state)
        player.play(path);
}
BENCHMARK(BM_PlayWithoutSoundServer)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
