#pragma once

#include "core/datestrip/dateframe.h"

#include <QString>

// A frame as the strip reads: digits, '.' for the dot, '-' for the dash and ' ' for a blank.
inline QString frameString(const DateFrame &frame)
{
    QString text;
    for (const int code : frame) {
        if (code >= 0 && code <= 9)
            text += QChar(u'0' + code);
        else
            text += code == GlyphDot ? u'.' : code == GlyphDash ? u'-' : code == GlyphBlank ? u' ' : u'?';
    }
    return text;
}
