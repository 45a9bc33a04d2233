#pragma once

#include <QString>

inline constexpr int KeyBlockLength = 13;

// One note in memory: its header only. The content lives in the note file and is read on demand.
struct NoteRecord
{
    QString fileBaseName; // "quil" and four characters
    QString subject;
    QString created;  // stamp "yyyyMMddhhmmss", or empty
    QString modified; // stamp, or empty
    bool isProtected = false;
    QString keyBlock = QString(KeyBlockLength, QLatin1Char(' '));

    bool operator==(const NoteRecord &) const = default;
};
