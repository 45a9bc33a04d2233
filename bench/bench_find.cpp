// Find in every note on 400 notes of 4 KB, on a private Xvfb: each key typed into the find box, from
// the key to its result painted and taken in by the X server (a round trip to the server after the
// paint), against the floor of the same key typed into a plain line edit on the same server.
// Where Xvfb is missing the run falls back to the offscreen platform.
#include "core/store/notestore.h"
#include "ui/find/findinnotes.h"
#include "ui/forms/findform.h"
#include "ui/forms/form1.h"
#include "ui/workflow/notelistrows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QTimer>

#include "benchprogram.h"
#include "privatexserver.h"

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <cstdio>
#include <functional>

namespace {

bool onXServer = false;

// Waits until the X server has handled everything sent so far, the pictures of the paint included.
void xServerCaughtUp()
{
    if (!onXServer)
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (connection)
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// The typed keys: "coffee river" and back again, so that every length of the words is measured,
// and words found in many notes as well as in few.
const QString Typed = QStringLiteral("coffee river");

void pressNext(QWidget &box, qsizetype step)
{
    const qsizetype at = step % (2 * Typed.size());
    QKeyEvent event(QEvent::KeyPress,
                    at < Typed.size() ? Typed.at(at).toUpper().unicode() : int(Qt::Key_Backspace),
                    Qt::NoModifier, at < Typed.size() ? Typed.mid(at, 1) : QString());
    QCoreApplication::sendEvent(&box, &event);
}

struct KeyTimes
{
    double floorMs = 0;
    double findMs = 0;
};

KeyTimes &keyTimes()
{
    static KeyTimes times;
    return times;
}

constexpr int NoteCount = 400;
constexpr qsizetype NoteSize = 4096;

// Words of everyday notes, some with accents, from which the notes are written.
const char *const Vocabulary[] = {
    "meeting", "coffee",  "river",    "garden",  "Café",     "invoice", "Müller",  "holiday", "doctor",
    "bread",   "station", "élan",     "report",  "window",   "Größe",   "ticket",  "monday",  "project",
    "letter",  "phone",   "birthday", "dinner",  "naïve",    "budget",  "school",  "travel",  "plumber",
    "recipe",  "stone",   "music",    "library", "password", "paint",   "bicycle", "orange",  "winter",
};

// Four kilobytes of words in lines of about sixty characters; the seed makes each note different.
QString noteText(quint32 seed)
{
    QString text;
    qsizetype lineStart = 0;
    while (text.size() < NoteSize) {
        seed = seed * 1664525u + 1013904223u;
        text += QString::fromUtf8(Vocabulary[(seed >> 16) % std::size(Vocabulary)]);
        if (text.size() - lineStart > 60) {
            text += QStringLiteral("\r\n");
            lineStart = text.size();
        } else {
            text += QLatin1Char(' ');
        }
    }
    return text;
}

// The running program with 400 notes of 4 KB.
struct Running : BenchProgram
{
    Running()
    {
        program->form().frameOptions().animation = false;
        for (int i = 0; i < NoteCount; ++i)
            program->store().SaveNewNote(QStringLiteral("note %1").arg(i), noteText(quint32(i)));
        program->noteListRows().fill();
    }

    // Runs inFindBox from inside the find box's own event loop, then closes the box with Esc.
    void withFindBox(benchmark::State &state, const std::function<void(FindForm &)> &inFindBox)
    {
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<FindForm *>(QApplication::activeModalWidget());
            if (!dialog) {
                state.SkipWithError("the find box did not open");
                return;
            }
            inFindBox(*dialog);
            press(*dialog, Qt::Key_Escape, QString());
        });
        program->findInNotes().open();
    }

    static void press(FindForm &dialog, int key, const QString &text)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(dialog.box(), &event);
    }
};

// One key typed into the find box until its result is painted: the note list narrowed to the notes
// that hold the words, the first of them shown with its places marked, in the main window and the
// box.
void BM_FindKeystrokePainted(benchmark::State &state)
{
    Running run;
    double total = 0;
    run.withFindBox(state, [&](FindForm &dialog) {
        qsizetype step = 0;
        for (auto _ : state) {
            QElapsedTimer took;
            took.start();
            pressNext(*dialog.box(), step++);
            QCoreApplication::processEvents();
            run.program->form().repaint();
            dialog.repaint();
            xServerCaughtUp();
            const double seconds = double(took.nsecsElapsed()) / 1e9;
            state.SetIterationTime(seconds);
            total += seconds;
        }
    });
    keyTimes().findMs = state.iterations() ? total * 1000 / double(state.iterations()) : 0;
}
BENCHMARK(BM_FindKeystrokePainted)->UseManualTime()->Unit(benchmark::kMillisecond);

// The floor: the same keys typed into a plain line edit of the box's size on the same server.
void BM_PlainLineEditKeystrokePainted(benchmark::State &state)
{
    QLineEdit box;
    box.resize(200, 24);
    box.show();
    QCoreApplication::processEvents();
    double total = 0;
    qsizetype step = 0;
    for (auto _ : state) {
        QElapsedTimer took;
        took.start();
        pressNext(box, step++);
        QCoreApplication::processEvents();
        box.repaint();
        xServerCaughtUp();
        const double seconds = double(took.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        total += seconds;
    }
    keyTimes().floorMs = state.iterations() ? total * 1000 / double(state.iterations()) : 0;
}
BENCHMARK(BM_PlainLineEditKeystrokePainted)->UseManualTime()->Unit(benchmark::kMillisecond);

// Opening the find box on 400 notes of 4 KB, which reads and folds every unprotected note, and
// closing it again.
void BM_FindBoxOpenAndClose(benchmark::State &state)
{
    Running run;
    for (auto _ : state)
        run.withFindBox(state, [](FindForm &) {});
}
BENCHMARK(BM_FindBoxOpenAndClose)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const PrivateXServer server;
    if (server.display().empty()) {
        std::fprintf(stderr, "bench_find: no Xvfb; measuring on the offscreen platform\n");
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        qputenv("DISPLAY", server.display().c_str());
        qputenv("QT_QPA_PLATFORM", "xcb");
        onXServer = true;
    }
    QApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const KeyTimes &times = keyTimes();
    if (times.findMs > 0 && times.floorMs > 0)
        std::printf("find (%s): a key to its painted result %.2f ms (goal at most 16); a plain line edit "
                    "%.2f ms; x%.1f\n",
                    onXServer ? "xcb on Xvfb" : "offscreen", times.findMs, times.floorMs,
                    times.findMs / times.floorMs);
    return 0;
}
