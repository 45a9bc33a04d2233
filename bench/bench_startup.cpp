// Start-up cost with 400 notes of 4 KiB, measured against a real X server where one can be had.
//
// The benchmark starts its own Xvfb and runs on Qt's xcb platform against it. Where Xvfb is missing
// or does not start, it runs on the offscreen platform, which draws into memory and includes no
// window system at all. Every result's label names the platform it was measured on.
//
// BM_LoadToFirstPaint: in this process, from building the skin, the splash and the program through
// the load step to the main window's first paint event.
// BM_ProcessStartToFirstPaint (X server only): the real program as a process with 400 notes, from its
// start until the first drawing into its main window reaches the X server, as the server's DAMAGE
// extension reports it: dynamic linking, Qt's start, the connection to the server, the load and the
// paint. Beside it, in turns, its floor: the bare window (bare_window) started the same way. Both
// report their peak memory (VmHWM) and the shared libraries mapped at the first paint. A closer
// floor runs in the same turns, the bare window holding a list of 400 subjects and a text box
// (bare_window --controls): its figures and their ratio to the bare window's show what showing text
// in Qt's item views costs before any of the program's own work.
#include "app/program.h"
#include "services/productionservices.h"
#include "ui/forms/form1.h"
#include "ui/forms/startform.h"
#include "ui/skin/skin.h"

#include "benchnotes.h"
#include "floor.h"
#include "generatednotes.h"
#include "privatexserver.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

QString platformLabel()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") ? QStringLiteral("xcb on Xvfb")
                                                                   : QStringLiteral("offscreen, no X server");
}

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
    state.SetLabel(platformLabel().toStdString());
}
BENCHMARK(BM_LoadToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// A second connection to the X server that sees every top-level window made and every drawing into
// one, so the first drawing into a window of a given title (the main window: "Quillbox") can be timed.
class DrawingWatch
{
public:
    explicit DrawingWatch(const char *display) : m_connection(xcb_connect(display, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!damage || !damage->present)
            return;
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(m_connection, xcb_damage_query_version(m_connection, 1, 1),
                                            nullptr));
        if (xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
                m_connection, xcb_intern_atom(m_connection, 0, 12, "_NET_WM_NAME"), nullptr)) {
            m_netWmName = atom->atom;
            free(atom);
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        m_ready = true;
    }
    ~DrawingWatch() { xcb_disconnect(m_connection); }
    DrawingWatch(const DrawingWatch &) = delete;
    DrawingWatch &operator=(const DrawingWatch &) = delete;

    bool ready() const { return m_ready; }

    void discardEvents()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            free(event);
    }

    // Waits until something is drawn into a window of the given title; false on timeout.
    bool waitForWindowDrawing(const std::string &title, QDeadlineTimer deadline)
    {
        pollfd wait{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        while (!deadline.hasExpired()) {
            xcb_generic_event_t *event = xcb_poll_for_event(m_connection);
            if (!event) {
                ::poll(&wait, 1, int(std::max<qint64>(1, deadline.remainingTime())));
                continue;
            }
            const std::unique_ptr<xcb_generic_event_t, decltype(&free)> owned(event, &free);
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Watched from its creation, so that no drawing can come before the watch.
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                xcb_damage_create(m_connection, xcb_generate_id(m_connection), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(m_connection);
            } else if (type == m_damageEvent) {
                const auto *damaged = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                if (windowName(damaged->drawable) == title)
                    return true;
            }
        }
        return false;
    }

private:
    // The EWMH title where the window has one, else the ICCCM one.
    std::string windowName(xcb_window_t window)
    {
        const std::string name = property(window, m_netWmName);
        return name.empty() ? property(window, XCB_ATOM_WM_NAME) : name;
    }

    std::string property(xcb_window_t window, xcb_atom_t atom)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
            nullptr);
        if (!reply)
            return {};
        const std::string name(static_cast<const char *>(xcb_get_property_value(reply)),
                               std::size_t(xcb_get_property_value_length(reply)));
        free(reply);
        return name;
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root = 0;
    xcb_atom_t m_netWmName = XCB_ATOM_NONE;
    uint8_t m_damageEvent = 0;
    bool m_ready = false;
};

// What one start of a program cost, read from outside it.
struct StartFigures
{
    double seconds = 0;       // from the process start to the first drawing into its window
    double peakMegabytes = 0; // VmHWM once it has settled after that drawing
    int libraries = 0;        // shared libraries mapped at the first drawing
};

// The shared libraries a process has mapped, each file counted once.
int mappedLibraries(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return 0;
    QSet<QByteArray> files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        if (path >= 0 && line.indexOf(".so", path) >= 0)
            files.insert(line.mid(path));
    }
    return int(files.size());
}

// The peak resident memory of a process (VmHWM) in megabytes (10^6 bytes).
double peakMegabytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024 / 1e6;
    }
    return 0;
}

// Starts a program, times it to the first drawing into its window of the given title, and ends it as
// a logout would (the program then stores its settings and lets the directory go).
std::optional<StartFigures> startOnce(DrawingWatch &watch, const QString &program,
                                      const QStringList &arguments, const QProcessEnvironment &environment,
                                      const std::string &title)
{
    watch.discardEvents();
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    if (!watch.waitForWindowDrawing(title, QDeadlineTimer(60000)))
        return std::nullopt;
    StartFigures figures;
    figures.seconds = double(clock.nsecsElapsed()) / 1e9;
    figures.libraries = mappedLibraries(process.processId());
    // Whatever it still does after the first paint (the rest of the window, the tray) counts too.
    QThread::msleep(1000);
    figures.peakMegabytes = peakMegabytes(process.processId());
    ::kill(pid_t(process.processId()), SIGTERM);
    process.waitForFinished(60000);
    return figures;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The program with 400 generated notes beside its floor, the bare window (bare_window), started in
// turns in the same run: time to the first drawing and peak memory, medians of the runs, each with its
// ratio to the floor's. The program's cache of drawn pictures lives in a directory of its own,
// filled by one start before the runs, as any start after the first finds it.
void BM_ProcessStartToFirstPaint(benchmark::State &state)
{
    const QByteArray display = qgetenv("DISPLAY");
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("no X server: Xvfb is missing or did not start");
        return;
    }
    DrawingWatch watch(display.constData());
    if (!watch.ready()) {
        state.SkipWithError("the X server offers no DAMAGE extension");
        return;
    }
    QTemporaryDir dir;
    QTemporaryDir home;
    makeGeneratedNotes(dir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    const QString binaries = QCoreApplication::applicationDirPath();
    const QString program = binaries + QStringLiteral("/../src/quillbox");
    const QStringList arguments{QStringLiteral("--dir"), dir.path()};
    const QString bare = binaries + QStringLiteral("/bare_window");
    if (!startOnce(watch, program, arguments, environment, "Quillbox")) {
        state.SkipWithError("the main window was never drawn");
        return;
    }
    std::vector<double> seconds, floorSeconds, controlsSeconds, peak, floorPeak, controlsPeak;
    int libraries = 0;
    int floorLibraries = 0;
    for (auto _ : state) {
        const auto floor = startOnce(watch, bare, {}, environment, "Bare window");
        const auto controls =
            startOnce(watch, bare, {QStringLiteral("--controls")}, environment, "Bare window");
        const auto measured = startOnce(watch, program, arguments, environment, "Quillbox");
        if (!floor || !controls || !measured) {
            state.SkipWithError("a window was never drawn");
            return;
        }
        state.SetIterationTime(measured->seconds);
        seconds.push_back(measured->seconds);
        floorSeconds.push_back(floor->seconds);
        controlsSeconds.push_back(controls->seconds);
        peak.push_back(measured->peakMegabytes);
        floorPeak.push_back(floor->peakMegabytes);
        controlsPeak.push_back(controls->peakMegabytes);
        libraries = measured->libraries;
        floorLibraries = floor->libraries;
    }
    state.counters["median_ms"] = median(seconds) * 1e3;
    reportAgainstFloor(state, median(seconds), median(floorSeconds));
    state.counters["peak_MB"] = median(peak);
    state.counters["floor_peak_MB"] = median(floorPeak);
    state.counters["x_floor_peak"] = median(peak) / median(floorPeak);
    state.counters["libraries"] = libraries;
    state.counters["floor_libraries"] = floorLibraries;
    // The closer floor: the bare window holding a list of 400 subjects and a text box.
    state.counters["controls_ms"] = median(controlsSeconds) * 1e3;
    state.counters["controls_peak_MB"] = median(controlsPeak);
    state.counters["controls_x_floor"] = median(controlsSeconds) / median(floorSeconds);
    state.counters["controls_x_floor_peak"] = median(controlsPeak) / median(floorPeak);
    state.SetLabel(platformLabel().toStdString() +
                   ", floor: bare window; goals x_floor <= 1.5, x_floor_peak <= 1.3");
}
BENCHMARK(BM_ProcessStartToFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    const PrivateXServer server;
    if (server.display().empty()) {
        std::fprintf(stderr, "bench_startup: no Xvfb; measuring on the offscreen platform\n");
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        qputenv("DISPLAY", server.display().c_str());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
