#pragma once

#include <QString>

// What a row of the note list shows for a note's subject.
inline QString noteRowText(const QString &subject)
{
    return subject.isEmpty() ? QStringLiteral("-- no subject --") : subject;
}
