#pragma once

#include <QCoreApplication>
#include <QString>

inline constexpr int KeyBlockLength = 13;

// Stands for a note without subject wherever one is shown.
inline QString noSubjectText()
{
    return QCoreApplication::translate("NoteRecord", "-- no subject --");
}

// One note in memory: its header only. The content lives in the note file and is read on demand.
struct NoteRecord
{
    QString fileBaseName; // "quil" and four characters
    QString subject;
    QString created;  // stamp "yyyyMMddhhmmss", or empty
    QString modified; // stamp, or empty
    bool isProtected = false;
    QString keyBlock = QString(KeyBlockLength, QLatin1Char(' '));

    // What the note list shows for this note.
    QString listSubject() const { return subject.isEmpty() ? noSubjectText() : subject; }

    bool operator==(const NoteRecord &) const = default;
};
