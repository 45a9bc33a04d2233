#include "core/store/notestore.h"
#include "ui/find/findinnotes.h"
#include "ui/forms/findform.h"
#include "ui/forms/form1.h"
#include "ui/workflow/notelistrows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "benchprogram.h"
#include "widgetbenchmarkmain.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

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
// box. The keys type "coffee river" and take it back again, so that every length of the words is
// measured, and words found in many notes as well as in few.
void BM_FindKeystrokePainted(benchmark::State &state)
{
    Running run;
    run.withFindBox(state, [&](FindForm &dialog) {
        const QString typed = QStringLiteral("coffee river");
        qsizetype step = 0;
        for (auto _ : state) {
            const qsizetype at = step % (2 * typed.size());
            if (at < typed.size())
                Running::press(dialog, typed.at(at).toUpper().unicode(), typed.mid(at, 1));
            else
                Running::press(dialog, Qt::Key_Backspace, QString());
            QCoreApplication::processEvents();
            run.program->form().repaint();
            dialog.repaint();
            ++step;
        }
    });
}
BENCHMARK(BM_FindKeystrokePainted)->Unit(benchmark::kMillisecond);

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

QUILLBOX_WIDGET_BENCHMARK_MAIN()
