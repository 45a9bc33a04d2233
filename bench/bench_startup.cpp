// Start-up cost with 400 notes of 4 KiB: from nothing to the first paint of the main window.
//
// The in-process part builds the skin, the splash and the program, runs the load step and waits for
// the main window's first paint. The process part starts the real program with an option it does not
// know, which pays the same dynamic linking and Qt start as a real start, the window system included
// (--help and --version answer before that), but stops before any window: the two together are the
// cost from process start to the first paint.
#include "app/program.h"
#include "forms/form1.h"
#include "forms/startform.h"
#include "services/productionservices.h"
#include "skin/skin.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "widgetbenchmarkmain.h"

#include <benchmark/benchmark.h>

namespace {

class FirstPaint final : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

void makeNotes(const QString &dir)
{
    QByteArray ini = "[Notes]\r\nsort_mode= 0 \r\n";
    const QByteArray body = QByteArray(4000, 'x') + "\r\n";
    for (int n = 1; n <= 400; ++n) {
        const QByteArray name = QStringLiteral("quil%1").arg(n, 4, 10, QLatin1Char('0')).toLatin1();
        QFile file(dir + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".nte"));
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write("q01001\r\n20240101120000\r\n20240101120000\r\nSubject " + name + "\r\n!" + body);
        ini += "note_filename=" + name + "\r\n";
    }
    QFile settings(dir + QStringLiteral("/quillbox.ini"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write(ini);
}

void BM_LoadToFirstPaint(benchmark::State &state)
{
    QTemporaryDir dir;
    makeNotes(dir.path());
    for (auto _ : state) {
        const Skin skin(1.0);
        ProductionServices production(skin.programIcon());
        StartForm splash(skin);
        splash.start();
        Program program(dir.path() + QLatin1Char('/'), production.services(), skin);
        FirstPaint firstPaint;
        program.form().installEventFilter(&firstPaint);
        if (!program.load(splash)) {
            state.SkipWithError("load failed");
            return;
        }
        while (!firstPaint.painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
}
BENCHMARK(BM_LoadToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProcessStartWithoutWindow(benchmark::State &state)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/quillbox");
    for (auto _ : state) {
        QProcess process;
        process.start(program, {QStringLiteral("--no-such-option")});
        // The unknown option is refused with exit code 2, after the application has started.
        if (!process.waitForFinished() || process.exitCode() != 2) {
            state.SkipWithError("the program did not run");
            return;
        }
    }
}
BENCHMARK(BM_ProcessStartWithoutWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

QUILLBOX_WIDGET_BENCHMARK_MAIN()
