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

#include "floor.h"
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

// What a writer types into the middle of the note: lines of words, one of them misspelt, each line
// ended by Return, so that words end and are checked and no line grows without end.
const QString &typedText()
{
    static const QString text = QStringLiteral("the shopping list for the weekend has bred and milk\n"
                                               "remember to write a letter to the family abuot travel\n");
    return text;
}

void typeKey(QPlainTextEdit &box, QChar typed)
{
    const bool end = typed == QLatin1Char('\n');
    const int key = end                         ? Qt::Key_Return
                    : typed == QLatin1Char(' ') ? Qt::Key_Space
                                                : Qt::Key_A + (typed.unicode() - 'a');
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, end ? QStringLiteral("\r") : QString(typed));
    QCoreApplication::sendEvent(&box, &press);
    QCoreApplication::processEvents();
}

// A key typed with the check on, against the same key typed into the same note without it: the
// floor is what typing costs the box itself.
void BM_TypeInLongNote(benchmark::State &state)
{
    Editor checked(true);
    Editor floor(false);
    for (Editor *editor : {&checked, &floor}) {
        editor->load();
        QTextCursor cursor(editor->box.document());
        cursor.setPosition(int(longNote().size() / 2));
        cursor.movePosition(QTextCursor::StartOfBlock);
        editor->box.setTextCursor(cursor);
        editor->box.ensureCursorVisible();
        QCoreApplication::processEvents();
    }
    double checkedSeconds = 0;
    double floorSeconds = 0;
    qsizetype typed = 0;
    for (auto _ : state) {
        const QChar key = typedText().at(typed++ % typedText().size());
        checkedSeconds += cpuSecondsPerRun(1, [&] { typeKey(checked.box, key); });
        floorSeconds += cpuSecondsPerRun(1, [&] { typeKey(floor.box, key); });
    }
    const auto keys = double(state.iterations());
    state.counters["key_ms"] = checkedSeconds / keys * 1e3;
    reportAgainstFloor(state, checkedSeconds / keys, floorSeconds / keys);
    state.SetLabel(checked.label() + ", thread CPU per key; floor: the same keys without the check");
}

} // namespace

BENCHMARK(BM_LoadLongNote)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TypeInLongNote)->Unit(benchmark::kMicrosecond);

QUILLBOX_WIDGET_BENCHMARK_MAIN();
