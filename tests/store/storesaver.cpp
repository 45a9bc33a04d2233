// Saves notes in a data directory for the fault tests, which run it as a separate process:
//   store_saver DIR loop        rewrites notes 1, 2, 3 in turn forever, printing "saved" after each
//   store_saver DIR once TEXT   rewrites note 1 with TEXT; exit code 0 on success, 1 on failure
//   store_saver DIR add SUBJECT adds a note to those quillbox.ini lists as the program does: the note
//                               file, then the settings file; prints "note saved" in between and
//                               waits for a line on its input before the second write
// For loop and once, the notes quil0001..quil0003 must exist.
#include "core/settings/applysettings.h"
#include "core/settings/writesettings.h"
#include "core/store/notestore.h"
#include "saverpattern.h"
#include "services/mersennerandom.h"
#include "services/systemclock.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3)
        return 2;
    SystemClock clock;
    MersenneRandom random;
    const QString directory = arguments[1] + QLatin1Char('/');
    NoteStore store(directory, clock, random);
    if (arguments[2] == QLatin1String("add")) {
        Settings settings;
        NoteCollection listed;
        ApplySettings(settings, listed, directory, FontSources{});
        store.setListedNotes(listed);
        store.LoadAllNotes();
        if (arguments.size() != 4 || !store.SaveNewNote(arguments[3], QStringLiteral("added")).ok)
            return 1;
        std::printf("note saved\n");
        std::fflush(stdout);
        std::getchar();
        return WriteSettingsFile(settings, store.collection(), directory, WindowState{}).ok ? 0 : 1;
    }
    NoteCollection listed;
    for (int number = 1; number <= 3; ++number) {
        NoteRecord record;
        record.fileBaseName = NoteStore::fileBaseNameFor(number);
        listed.append(record);
    }
    store.setListedNotes(listed);
    store.LoadAllNotes();

    if (arguments[2] == QLatin1String("once"))
        return arguments.size() == 4 && store.WriteNoteFile(1, arguments[3]).ok ? 0 : 1;
    for (int round = 0;; ++round) {
        if (!store.WriteNoteFile(round % 3 + 1, saverContent(round)).ok)
            return 1;
        std::printf("saved\n");
        std::fflush(stdout);
    }
}
