// The notes folder: the whole start-up store path against plain reads of the same files, the time
// from a note replaced by another program to the window showing it, and the idle cost of watching.
#include "app/program.h"
#include "core/settings/applysettings.h"
#include "core/store/notedirectory.h"
#include "core/store/notefolderwatch.h"
#include "core/store/notestore.h"
#include "services/mersennerandom.h"
#include "services/productionservices.h"
#include "services/systemclock.h"
#include "ui/forms/form1.h"
#include "ui/forms/startform.h"
#include "ui/skin/skin.h"
#include "ui/workflow/notelistrows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include "widgetbenchmarkmain.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int NoteCount = 400;

// Notes as another program would write them, byte by byte from the file format alone: subjects of 20
// to 60 characters, texts of 200 bytes to 4 KB, every tenth protected; a settings file lists them all.
QString writeFolder(const QTemporaryDir &dir)
{
    QRandomGenerator random(18);
    const auto printable = [&random](qsizetype length) {
        QByteArray text(length, ' ');
        for (char &c : text)
            c = char(' ' + random.bounded(95));
        return text;
    };
    QByteArray ini = "[Options]\r\nani_on=no\r\n[Notes]\r\nsort_mode= 0 \r\n";
    for (int n = 1; n <= NoteCount; ++n) {
        const QByteArray name = "quil" + QByteArray::number(n).rightJustified(4, '0');
        const QByteArray head = n % 10 == 0 ? printable(13) : QByteArray("!");
        QByteArray body = printable(200 + random.bounded(3800));
        for (qsizetype at = 60; at < body.size(); at += 61)
            body.replace(at, 2, "\r\n");
        QFile note(dir.filePath(QString::fromLatin1(name + ".nte")));
        if (!note.open(QIODevice::WriteOnly))
            std::abort();
        note.write("q01001\r\n20261214101500\r\n20261214101500\r\n" + printable(20 + random.bounded(41)) +
                   "\r\n" + head + body + "\r\n");
        ini += "note_filename=" + name + "\r\n";
    }
    QFile settings(dir.filePath(QStringLiteral("quillbox.ini")));
    if (!settings.open(QIODevice::WriteOnly))
        std::abort();
    settings.write(ini);
    return dir.path() + QLatin1Char('/');
}

double g_floorMs = 0;

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

QList<QByteArray> folderFiles(const QString &path)
{
    QList<QByteArray> files{QFile::encodeName(path + QStringLiteral("quillbox.ini"))};
    for (int n = 1; n <= NoteCount; ++n)
        files.append(QFile::encodeName(path + NoteStore::fileBaseNameFor(n) + QStringLiteral(".nte")));
    return files;
}

// Reads the settings file and every note with plain calls, open, one read and close, and with
// `stamped` fstat as well; the milliseconds one pass takes.
double plainReadMs(benchmark::State &state, bool stamped)
{
    QTemporaryDir dir;
    const QList<QByteArray> files = folderFiles(writeFolder(dir));
    static char buffer[1 << 16];
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (const QByteArray &file : files) {
            const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC | (stamped ? O_NOFOLLOW : 0));
            if (stamped) {
                struct stat status{};
                benchmark::DoNotOptimize(::fstat(fd, &status));
            }
            benchmark::DoNotOptimize(::read(fd, buffer, sizeof buffer));
            ::close(fd);
        }
    }
    return millisecondsSince(start) / double(state.iterations());
}

// The floor: plain reads of the same files, nothing more.
void BM_StartStorePathFloor(benchmark::State &state)
{
    g_floorMs = plainReadMs(state, false);
}
BENCHMARK(BM_StartStorePathFloor)->Unit(benchmark::kMillisecond);

// The same with the one more call per file the store cannot go without: fstat, for the stamp (size,
// time, inode) of the version read, by which no write ever replaces a change it has not seen.
void BM_StartStorePathStampedFloor(benchmark::State &state)
{
    const double ms = plainReadMs(state, true);
    if (g_floorMs > 0)
        state.counters["x_floor"] = ms / g_floorMs;
}
BENCHMARK(BM_StartStorePathStampedFloor)->Unit(benchmark::kMillisecond);

// The whole start-up store path: one scan of the folder, the settings read and their note lines
// taken, every note read, the note list filled.
void BM_StartStorePath(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writeFolder(dir);
    SystemClock clock;
    MersenneRandom random;
    QListWidget list;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        NoteStore store(path, clock, random);
        NoteListRows rows(list, store);
        const NoteDirectoryListing present = scanNoteDirectory(path);
        Settings settings;
        NoteCollection listed;
        ApplySettings(settings, listed, path, FontSources{}, &present);
        store.setListedNotes(listed);
        benchmark::DoNotOptimize(store.loadNotes(present));
        rows.fill();
    }
    const double ms = millisecondsSince(start) / double(state.iterations());
    if (g_floorMs > 0)
        state.counters["x_floor"] = ms / g_floorMs;
    if (list.count() != NoteCount)
        state.SkipWithError("not every note was listed");
}
BENCHMARK(BM_StartStorePath)->Unit(benchmark::kMillisecond);

// A running program on the 400 notes, note 200 shown; another program replaces that note's file as
// a sync tool does (a temporary file renamed over it). Timed: from the rename to the content box
// showing the new text. The watch waits NoteFolderWatch::SettleMs for the folder to settle first;
// x_after_settle is the rest.
void BM_OutsideChangeToScreen(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writeFolder(dir);
    Skin skin(1.0);
    ProductionServices production(skin.programIcon());
    StartForm splash(skin);
    Program program(path, production.services(), skin);
    program.load(splash);
    QListWidget *list = program.form().controls().List1;
    QPlainTextEdit *content = program.form().controls().Text1;
    list->setCurrentRow(200);
    const QString note = path + program.store().collection().note(201).fileBaseName + QStringLiteral(".nte");
    const QString temporary = path + QStringLiteral(".syncthing.note.nte.tmp");
    int round = 0;
    double totalMs = 0;
    for (auto _ : state) {
        const QString text = QStringLiteral("version %1").arg(++round);
        {
            QFile file(temporary);
            if (!file.open(QIODevice::WriteOnly))
                std::abort();
            file.write("q01001\r\n20261214101500\r\n20261214101500\r\nSubject\r\n!" + text.toLatin1() +
                       "\r\n");
        }
        QElapsedTimer shown;
        shown.start();
        ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(note).constData());
        while (content->toPlainText() != text) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            if (shown.elapsed() > 5000) {
                state.SkipWithError("the change did not show within 5 s");
                return;
            }
        }
        totalMs += double(shown.nsecsElapsed()) / 1e6;
    }
    state.counters["x_after_settle_ms"] = totalMs / double(state.iterations()) - NoteFolderWatch::SettleMs;
}
BENCHMARK(BM_OutsideChangeToScreen)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

double cpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The process's CPU share while its event loop idles for a few seconds over a folder of 400 notes,
// watched (range 1) or not (0). Nothing is polled: the watch costs nothing until a file changes.
void BM_IdleWithWatch(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writeFolder(dir);
    NoteFolderWatch watch(path);
    if (state.range(0) == 1)
        watch.start();
    const double seconds = 3;
    double share = 0;
    for (auto _ : state) {
        const double before = cpuSeconds();
        QEventLoop loop;
        QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
        loop.exec();
        share = (cpuSeconds() - before) / seconds * 100;
    }
    state.counters["cpu_percent"] = share;
}
BENCHMARK(BM_IdleWithWatch)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

QUILLBOX_WIDGET_BENCHMARK_MAIN()
