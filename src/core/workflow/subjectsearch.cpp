/*
 * Carries out OK in the search form. searchSubjects refuses empty text and remembers any other
 * text. It then scans subjects with findSubject from the note given by searchStartNote, and turns
 * the 1-based note found into a 0-based list row.
 */
#include "core/workflow/subjectsearch.h"

#include "core/store/notecollection.h"

#include <QCoreApplication>

namespace {

MessageBoxRequest searchMessage(const QString &text, MessageIcon icon)
{
    return {QCoreApplication::translate("SubjectSearch", "Quillbox: Search"), text, icon, MessageButtons::Ok,
            MessageAnswer::Ok};
}

} // namespace

int searchStartNote(bool fromFirstNote, int selectedRow)
{
    // Rows and notes differ by one, so selectedRow + 1 is the selected note itself: row 4 starts
    // at note 5, and the selected note is searched again.
    return fromFirstNote || selectedRow < 0 ? 1 : selectedRow + 1;
}

int findSubject(const NoteCollection &notes, const QString &text, int startNote, bool matchCase)
{
    const QString wanted = matchCase ? text : text.toLower();
    // A start below 1 is raised to 1, and a start past the count skips the loop and yields 0.
    for (int n = qMax(startNote, 1); n <= notes.count(); ++n) {
        const QString &subject = notes.note(n).subject;
        if ((matchCase ? subject : subject.toLower()).contains(wanted))
            return n;
    }
    return 0;
}

SearchOutcome searchSubjects(const NoteCollection &notes, const QString &text, bool fromFirstNote,
                             bool matchCase, int selectedRow)
{
    SearchOutcome outcome;
    if (text.isEmpty()) {
        outcome.message =
            searchMessage(QCoreApplication::translate("SubjectSearch",
                                                      "The word you entered is empty.  Please enter again."),
                          MessageIcon::Exclamation);
        return outcome;
    }
    // This is set before the search, so a text that found nothing is still offered next time.
    outcome.lastSearchText = text;
    const int found = findSubject(notes, text, searchStartNote(fromFirstNote, selectedRow), matchCase);
    if (found == 0) {
        outcome.message = searchMessage(
            QCoreApplication::translate("SubjectSearch", "Quillbox has finished searching all notes' subject "
                                                         "lines.\nNo match is found."),
            MessageIcon::Information);
        return outcome;
    }
    outcome.foundRow = found - 1;
    return outcome;
}
