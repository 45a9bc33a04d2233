// Spelling checked while typing must not slow typing down: a key typed into a note of 1 MiB, and
// the note's loading, with the content box's spelling check on and off. The check uses Hunspell
// with the English dictionary when it is installed, else no dictionary at all (then the figures
// show the check's own overhead only; the label says which).
#include "core/spelling/dictionarychoice.h"
#include "core/spelling/spellingmemory.h"
#include "services/hunspellchecker.h"
#include "ui/spelling/contentspelling.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "widgetbenchmarkmain.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// About 1 MiB of English in lines of up to 72 characters, one word in twenty misspelt.
const QString &longNote()
{
    static const QString note = [] {
        const QStringList words =
            QStringLiteral("the note keeper holds short private notes for every day and the "
                           "shopping list beside the letters to write and things to remember "
                           "about friends family work travel books music garden kitchen")
                .split(QLatin1Char(' '));
        QRandomGenerator random(7);
        QString text;
        QString line;
        while (text.size() < 1024 * 1024) {
            QString word = words.at(random.bounded(words.size()));
            if (random.bounded(20) == 0)
                word.insert(random.bounded(word.size()), QLatin1Char('q'));
            if (line.size() + word.size() > 72) {
                text += line + QLatin1Char('\n');
                line.clear();
            }
            line += word + QLatin1Char(' ');
        }
        return text;
    }();
    return note;
}

struct Editor
{
    QTemporaryDir home;
    std::unique_ptr<HunspellChecker> checker;
    std::unique_ptr<SpellingMemory> memory;
    QPlainTextEdit box;
    std::unique_ptr<ContentSpelling> spelling;

    explicit Editor(bool checking)
    {
        checker = std::make_unique<HunspellChecker>(
            chooseDictionary({QStringLiteral("en-US")},
                             dictionaryDirectories(
                                 QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))),
            home.path() + QStringLiteral("/personal-words.txt"));
        checker->waitForDictionary();
        memory = std::make_unique<SpellingMemory>(*checker);
        box.resize(600, 400);
        box.show();
        if (checking) {
            QTextCharFormat misspelt;
            misspelt.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
            spelling = std::make_unique<ContentSpelling>(box, *memory, misspelt);
            spelling->setChecking(true);
        }
    }

    void load()
    {
        box.setPlainText(longNote());
        QCoreApplication::processEvents();
    }

    std::string label() const
    {
        return !spelling ? "no check" : checker->hasDictionary() ? "Hunspell en_US" : "no dictionary";
    }
};

void BM_LoadLongNote(benchmark::State &state)
{
    Editor editor(state.range(0) != 0);
    for (auto _ : state)
        editor.load();
    state.SetLabel(editor.label());
}

void BM_TypeInLongNote(benchmark::State &state)
{
    Editor editor(state.range(0) != 0);
    editor.load();
    // In the middle of the note, on screen.
    QTextCursor cursor(editor.box.document());
    cursor.setPosition(int(longNote().size() / 2));
    editor.box.setTextCursor(cursor);
    editor.box.ensureCursorVisible();
    QCoreApplication::processEvents();
    int typed = 0;
    for (auto _ : state) {
        // Letters and a blank, so that words end and are checked.
        const bool blank = typed % 6 == 5;
        QKeyEvent key(QEvent::KeyPress, blank ? Qt::Key_Space : Qt::Key_E, Qt::NoModifier,
                      blank ? QStringLiteral(" ") : QStringLiteral("e"));
        QCoreApplication::sendEvent(&editor.box, &key);
        QCoreApplication::processEvents();
        ++typed;
    }
    state.SetLabel(editor.label());
}

} // namespace

BENCHMARK(BM_LoadLongNote)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TypeInLongNote)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

QUILLBOX_WIDGET_BENCHMARK_MAIN();
