// The note store's speed: loading 400 notes against the bare cost of opening and reading their files
// (plain system calls, and QFile), one note save with and without the syncs, and scrambling.
#include "core/files/safefile.h"
#include "core/store/notefile.h"
#include "core/store/notestore.h"
#include "core/store/scrambling.h"
#include "services/mersennerandom.h"
#include "services/systemclock.h"

#include "floor.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int NoteCount = 400;

QString noteContent(qsizetype size)
{
    const QString line = QStringLiteral("Some words of a note, a line of about sixty characters long.\r\n");
    return line.repeated(size / line.size() + 1).left(size);
}

// A data directory with 400 notes of 4 KiB, made once for every benchmark.
class NoteDirectory
{
public:
    NoteDirectory() : store(m_temporary.path() + QLatin1Char('/'), clock, random)
    {
        for (int n = 0; n < NoteCount; ++n)
            store.SaveNewNote(QStringLiteral("Note %1").arg(n), noteContent(4096));
    }

    QString directory() const { return m_temporary.path() + QLatin1Char('/'); }

private:
    QTemporaryDir m_temporary;

public:
    SystemClock clock;
    MersenneRandom random;
    NoteStore store;
};

NoteDirectory &notes()
{
    static NoteDirectory directory;
    return directory;
}

void BM_LoadAllNotes(benchmark::State &state)
{
    NoteDirectory &directory = notes();
    NoteStore store(directory.directory(), directory.clock, directory.random);
    NoteCollection listed;
    for (const NoteRecord &record : directory.store.collection().records()) {
        NoteRecord named;
        named.fileBaseName = record.fileBaseName;
        listed.append(named);
    }
    store.setListedNotes(listed);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.LoadAllNotes());
}
BENCHMARK(BM_LoadAllNotes)->Unit(benchmark::kMillisecond);

QList<QByteArray> notePaths()
{
    QList<QByteArray> paths;
    for (int n = 1; n <= NoteCount; ++n)
        paths.append(QFile::encodeName(notes().store.noteFilePath(n)));
    return paths;
}

// The floor LoadAllNotes is measured against: the system calls alone, a plain open, one read of the
// first 4 KiB (what holds a note's header) and close of each note file.
void BM_PlainOpenReadClose(benchmark::State &state)
{
    const QList<QByteArray> paths = notePaths();
    char buffer[4096];
    for (auto _ : state) {
        for (const QByteArray &path : paths) {
            const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                state.SkipWithError("a note file cannot be opened");
            benchmark::DoNotOptimize(::read(fd, buffer, sizeof buffer));
            ::close(fd);
        }
    }
}
BENCHMARK(BM_PlainOpenReadClose)->Unit(benchmark::kMillisecond);

// The same through QFile, reading the first five lines: what a reader built on Qt's files pays.
void BM_ReadFirstFiveLinesThroughQFile(benchmark::State &state)
{
    NoteDirectory &directory = notes();
    QStringList paths;
    for (int n = 1; n <= NoteCount; ++n)
        paths.append(directory.store.noteFilePath(n));
    for (auto _ : state) {
        for (const QString &path : paths) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                state.SkipWithError("a note file cannot be opened");
            for (int line = 0; line < 5; ++line)
                benchmark::DoNotOptimize(file.readLine());
        }
    }
}
BENCHMARK(BM_ReadFirstFiveLinesThroughQFile)->Unit(benchmark::kMillisecond);

void BM_WriteNoteFile(benchmark::State &state)
{
    NoteStore &store = notes().store;
    const QString content = noteContent(4096);
    for (auto _ : state) {
        if (!store.WriteNoteFile(1, content).ok)
            state.SkipWithError("the note could not be written");
    }
}
BENCHMARK(BM_WriteNoteFile)->Unit(benchmark::kMicrosecond);

// The same 4 KiB note file through the one write routine, with and without its syncs: what
// durability costs.
void BM_WriteNoteBytes(benchmark::State &state)
{
    NoteStore &store = notes().store;
    const auto durability = static_cast<Durability>(state.range(0));
    const QByteArray bytes =
        composeNoteFile(QStringLiteral("20240101120000"), QStringLiteral("20240101120000"),
                        QStringLiteral("Subject"), plainStoredContent(noteContent(4096)));
    for (auto _ : state) {
        if (!writeFileSafely(store.noteFilePath(2), bytes, durability).ok)
            state.SkipWithError("the note could not be written");
    }
    state.SetLabel(durability == Durability::Synced ? "synced" : "unsynced");
}
BENCHMARK(BM_WriteNoteBytes)
    ->Arg(int(Durability::Synced))
    ->Arg(int(Durability::Unsynced))
    ->Unit(benchmark::kMicrosecond);

QByteArray mebibyteOfText()
{
    return noteContent(1024 * 1024).toUtf8();
}

// Scrambling either way is held to the floor of copying the same mebibyte into a new buffer.
double copyFloorSeconds(const QByteArray &bytes, benchmark::IterationCount runs)
{
    return cpuSecondsPerRun(
        runs, [&bytes] { benchmark::DoNotOptimize(QByteArray(bytes.constData(), bytes.size())); });
}

void BM_ScrambleContent(benchmark::State &state)
{
    const QByteArray plain = mebibyteOfText();
    const double start = threadCpuSeconds();
    for (auto _ : state)
        benchmark::DoNotOptimize(ScrambleContent("ABCDEFGHIJKLM", plain));
    const double seconds = (threadCpuSeconds() - start) / double(state.iterations());
    state.SetBytesProcessed(state.iterations() * plain.size());
    reportAgainstFloor(state, seconds, copyFloorSeconds(plain, state.iterations()));
}
BENCHMARK(BM_ScrambleContent)->Unit(benchmark::kMillisecond);

void BM_UnscrambleContent(benchmark::State &state)
{
    const QByteArray stored = "ABCDEFGHIJKLM" + ScrambleContent("ABCDEFGHIJKLM", mebibyteOfText());
    const double start = threadCpuSeconds();
    for (auto _ : state)
        benchmark::DoNotOptimize(UnscrambleContent(stored));
    const double seconds = (threadCpuSeconds() - start) / double(state.iterations());
    state.SetBytesProcessed(state.iterations() * (stored.size() - KeyBlockLength));
    reportAgainstFloor(state, seconds, copyFloorSeconds(stored, state.iterations()));
}
BENCHMARK(BM_UnscrambleContent)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
