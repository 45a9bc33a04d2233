/*
 * Times the settings round trip for a data directory holding NoteCollection::MaxNotes notes:
 * reading it back through ApplySettings, the full WriteSettingsFile, building the file's bytes
 * alone, and writing those bytes in place without any sync. Each benchmark builds one
 * FullDataDirectory before its timed loop; it writes one small note file per note, then the
 * settings file naming them all. The loops then read or rewrite that same directory through its
 * getters.
 */
#include "core/settings/applysettings.h"
#include "core/settings/writesettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A data directory holding a settings file with 400 note lines and the 400 note files they name.
class FullDataDirectory
{
public:
    // Every note file exists before the settings file that names it is written; any failed write
    // ends the process through qFatal, so no benchmark runs against a partial directory.
    FullDataDirectory()
    {
        for (int i = 0; i < NoteCollection::MaxNotes; ++i) {
            NoteRecord record;
            record.fileBaseName = QStringLiteral("quil%1").arg(i, 4, 10, QLatin1Char('0'));
            m_notes.append(record);
            QFile note(path() + record.fileBaseName + QStringLiteral(".nte"));
            // 8 is the byte length of the literal, so a short write also counts as a failure.
            if (!note.open(QIODevice::WriteOnly) || note.write("q01001\r\n") != 8)
                qFatal("cannot write a note file");
        }
        m_settings.last_location = true;
        m_settings.sound_file.fill(QStringLiteral("/usr/share/sounds/freedesktop/stereo/bell.oga"));
        m_window = {1440, 960, {QStringLiteral("DejaVu Sans"), 9.75}, {QStringLiteral("DejaVu Serif"), 12}};
        if (!WriteSettingsFile(m_settings, m_notes, path(), m_window).ok)
            qFatal("cannot write the settings file");
    }

    // Ends in a slash, so file names are appended to it directly.
    QString path() const { return m_dir.path() + QLatin1Char('/'); }
    const Settings &settings() const { return m_settings; }
    const NoteCollection &notes() const { return m_notes; }
    const WindowState &window() const { return m_window; }

private:
    // Declared first, so the directory exists before the constructor body calls path().
    QTemporaryDir m_dir;
    Settings m_settings;
    NoteCollection m_notes;
    WindowState m_window;
};

void BM_ApplySettings400Notes(benchmark::State &state)
{
    const FullDataDirectory dir;
    FontSources fonts;
    // Every font name counts as present, so the timing does not depend on which fonts the machine
    // has.
    fonts.screenHasFont = [](const QString &) { return true; };
    fonts.printerHasFont = [](const QString &) { return true; };
    for (auto _ : state) {
        // A fresh Settings and an empty collection each run, so every iteration reads all the
        // notes again.
        Settings settings;
        NoteCollection notes;
        ApplySettings(settings, notes, dir.path(), fonts);
        // A short read is reported as an error rather than timed as a faster run.
        if (notes.count() != NoteCollection::MaxNotes)
            state.SkipWithError("not every note was read");
        benchmark::DoNotOptimize(notes);
    }
}
BENCHMARK(BM_ApplySettings400Notes)->Unit(benchmark::kMillisecond);

// The whole safe write: temporary file, flush, fsync, rename, fsync of the directory.
void BM_WriteSettingsFile400Notes(benchmark::State &state)
{
    const FullDataDirectory dir;
    for (auto _ : state) {
        if (!WriteSettingsFile(dir.settings(), dir.notes(), dir.path(), dir.window()).ok)
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_WriteSettingsFile400Notes)->Unit(benchmark::kMillisecond);

// Building the file's bytes alone.
void BM_SettingsFileBytes400Notes(benchmark::State &state)
{
    const FullDataDirectory dir;
    for (auto _ : state)
        benchmark::DoNotOptimize(settingsFileBytes(dir.settings(), dir.notes(), dir.path(), dir.window()));
}
BENCHMARK(BM_SettingsFileBytes400Notes)->Unit(benchmark::kMicrosecond);

// The same bytes written in place without any sync, for comparison with the safe write.
void BM_UnsyncedWrite400Notes(benchmark::State &state)
{
    const FullDataDirectory dir;
    QFile file(dir.path() + QStringLiteral("unsynced.ini"));
    for (auto _ : state) {
        const QByteArray bytes = settingsFileBytes(dir.settings(), dir.notes(), dir.path(), dir.window());
        // Truncate empties the file on each open, so every run writes the whole file again from
        // the start.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            state.SkipWithError("write failed");
        file.close();
    }
}
BENCHMARK(BM_UnsyncedWrite400Notes)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
