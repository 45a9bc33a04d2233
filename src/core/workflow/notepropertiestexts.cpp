/*
 * Prepares the texts of the note properties window. The two shortening functions measure each
 * candidate with the caller's width function and drop one character per step until the text fits.
 */
#include "core/workflow/notepropertiestexts.h"

#include "core/store/notecollection.h"

#include <QCoreApplication>

QString propertiesHeading(int noteCount)
{
    return QCoreApplication::translate(
               "Properties", "Properties of the current selected note.\n (current number of notes: %1 / %2)")
        .arg(noteCount)
        .arg(NoteCollection::MaxNotes);
}

QString shortenedSubject(const QString &subject, double labelWidth, const LabelTextWidth &width)
{
    if (width(subject) <= labelWidth)
        return subject;
    const QString ellipsis = QStringLiteral(" ...");
    QString rest = subject;
    // Example: with labelWidth 100, a subject measuring 130 loses one character at its end per
    // pass until the rest plus " ..." measures under 100. If the rest runs out, " ..." is returned
    // even when it is wider than the label.
    while (!rest.isEmpty() && width(rest + ellipsis) >= labelWidth)
        rest.chop(1);
    return rest + ellipsis;
}

QString shortenedLocation(const QString &path, double labelWidth, const LabelTextWidth &width)
{
    if (width(path) <= labelWidth)
        return path;
    const QString ellipsis = QStringLiteral("...");
    QString rest = path;
    while (!rest.isEmpty() && width(ellipsis + rest) > labelWidth)
        rest.remove(0, 1);
    return ellipsis + rest;
}

QString protectionSentence(bool isProtected)
{
    return isProtected ? QCoreApplication::translate("Properties", "This note is password protected.")
                       : QCoreApplication::translate("Properties", "This note is NOT password protected.");
}
