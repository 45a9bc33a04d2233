#pragma once

#include "core/store/noterecord.h"

#include <QString>

// What a row of the note list shows for a note's subject.
inline QString noteRowText(const QString &subject)
{
    return subject.isEmpty() ? NoSubjectText.toString() : subject;
}
