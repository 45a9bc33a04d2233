/*
 * Builds the one message shown after start from the load problems and the directory warning,
 * joining only the parts that are present with a blank line between them. Each problem line names
 * its note through noteName, and bulleted caps the list, so 15 problems give 12 bullets and then
 * "... and 3 more".
 */
#include "core/startup/startupreport.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Enough to see what happened without a box taller than the screen.
constexpr qsizetype MaxListedNotes = 12;

QString noteName(const NoteCollection &notes, int n)
{
    // n is a 1-based note number into notes, so each problem must point at a note still in the
    // collection.
    const NoteRecord &record = notes.note(n);
    // That subject names the file already.
    if (record.subject == NoteStore::notANoteSubject(record.fileBaseName))
        return record.fileBaseName + QStringLiteral(".nte");
    return QStringLiteral("%1 (%2.nte)").arg(record.subject, record.fileBaseName);
}

QString bulleted(const QStringList &lines)
{
    QString text;
    for (qsizetype i = 0; i < lines.size() && i < MaxListedNotes; ++i)
        text += QStringLiteral("\n  - ") + lines[i];
    if (lines.size() > MaxListedNotes)
        text += QCoreApplication::translate("StartupReport", "\n  ... and %1 more")
                    .arg(lines.size() - MaxListedNotes);
    return text;
}

} // namespace

QString startupReport(const NoteCollection &notes, const QList<LoadProblem> &problems,
                      const QString &directoryWarning)
{
    QStringList parts;
    if (!problems.isEmpty()) {
        QStringList lines;
        for (const LoadProblem &problem : problems)
            lines.append(noteName(notes, problem.n) + QStringLiteral(": ") + problem.error);
        parts.append(QCoreApplication::translate("StartupReport", "Some notes could not be loaded:") +
                     bulleted(lines));
    }
    if (!directoryWarning.isEmpty())
        parts.append(directoryWarning);
    // With no problems and no warning the join gives the empty text, which means there is nothing
    // to report.
    return parts.join(QStringLiteral("\n\n"));
}
