/*
 * Replaces the content of each SVG <text> element whose text exactly matches one of the listed
 * captions with its translation in the "SkinCaptions" context, escaped for markup and encoded as
 * UTF-8. The output is assembled from untouched spans of the input and the replacement texts. When
 * nothing is replaced, the input itself is returned.
 */
#include "ui/skin/skincaptions.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Every caption the pictures in assets/ draw, as their SVG text spells it.
constexpr const char *Captions[] = {
    QT_TRANSLATE_NOOP("SkinCaptions", "ABOUT"),
    QT_TRANSLATE_NOOP("SkinCaptions", "ADD"),
    QT_TRANSLATE_NOOP("SkinCaptions", "CANCEL"),
    QT_TRANSLATE_NOOP("SkinCaptions", "NOTE"),
    QT_TRANSLATE_NOOP("SkinCaptions", "CONTENT"),
    QT_TRANSLATE_NOOP("SkinCaptions", "DELETE"),
    QT_TRANSLATE_NOOP("SkinCaptions", "EDIT"),
    QT_TRANSLATE_NOOP("SkinCaptions", "END"),
    QT_TRANSLATE_NOOP("SkinCaptions", "HELP"),
    QT_TRANSLATE_NOOP("SkinCaptions", "HIDE NOTES"),
    QT_TRANSLATE_NOOP("SkinCaptions", "LOCK"),
    QT_TRANSLATE_NOOP("SkinCaptions", "MINIMIZE"),
    QT_TRANSLATE_NOOP("SkinCaptions", "OK"),
    QT_TRANSLATE_NOOP("SkinCaptions", "OPTIONS"),
    QT_TRANSLATE_NOOP("SkinCaptions", "PRINT"),
    QT_TRANSLATE_NOOP("SkinCaptions", "SUBJECT"),
    QT_TRANSLATE_NOOP("SkinCaptions", "VIEW NOTES"),
    QT_TRANSLATE_NOOP("SkinCaptions", "SEARCH"),
    QT_TRANSLATE_NOOP("SkinCaptions", "SOUND"),
    QT_TRANSLATE_NOOP("SkinCaptions", "SOUND DIR"),
    QT_TRANSLATE_NOOP("SkinCaptions", "FONT"),
    QT_TRANSLATE_NOOP("SkinCaptions", "PROPERTIES"),
    QT_TRANSLATE_NOOP("SkinCaptions", "READY TO DELETE..."),
    QT_TRANSLATE_NOOP("SkinCaptions", "SORRY YOU CANNOT ADD MORE NOTES"),
    QT_TRANSLATE_NOOP("SkinCaptions", "THE MAXIMUM NUMBER OF NOTES HAS REACHED"),
    QT_TRANSLATE_NOOP("SkinCaptions", "PLEASE SELECT A NOTE"),
};

// A linear, exact, case-sensitive byte comparison. Text with extra spaces or other case gives
// nullptr. The list's own pointer is returned, so translate receives the same literal the
// translation tools extracted.
const char *knownCaption(QByteArrayView text)
{
    const auto found = std::find_if(std::begin(Captions), std::end(Captions),
                                    [text](const char *caption) { return text == QByteArrayView(caption); });
    return found == std::end(Captions) ? nullptr : *found;
}

} // namespace

QByteArray withTranslatedCaptions(const QByteArray &svg)
{
    // A text element is "<text", its attributes up to the first '>', then its caption up to the first
    // '<', which must begin "</text>". A plain scan: the skin reads every file at each start.
    static constexpr QByteArrayView Open = "<text";
    static constexpr QByteArrayView Close = "</text>";
    QByteArray translated;
    qsizetype copiedUpTo = 0;
    // Each pass either advances from past this element or breaks, so the scan always ends.
    for (qsizetype from = svg.indexOf(Open); from >= 0; from = svg.indexOf(Open, from)) {
        const qsizetype tagEnd = svg.indexOf('>', from);
        // With no '>' after the tag or no '<' after it, no complete element is left, so the scan
        // stops.
        const qsizetype captionEnd = tagEnd < 0 ? -1 : svg.indexOf('<', tagEnd + 1);
        if (captionEnd < 0)
            break;
        // For example, in "<text x='1'><tspan>…", the first '<' begins "<tspan" rather than
        // "</text>", so that element is skipped and text inside nested elements is never
        // translated.
        if (!QByteArrayView(svg).sliced(captionEnd).startsWith(Close)) {
            // Moves one byte past "<text" so that indexOf does not find the same element again.
            ++from;
            continue;
        }
        from = captionEnd + Close.size();
        const qsizetype captionStart = tagEnd + 1;
        const char *caption = knownCaption(QByteArrayView(svg).sliced(captionStart, captionEnd - captionStart));
        if (!caption)
            continue;
        const QString text = QCoreApplication::translate("SkinCaptions", caption);
        // translate returns the source text when no translation exists; skipping the rewrite here
        // is what keeps an untranslated SVG identical to its input.
        if (text == QLatin1String(caption))
            continue;
        // Copies everything since the last replacement up to the caption, including the element's
        // opening tag.
        translated += QByteArrayView(svg).sliced(copiedUpTo, captionStart - copiedUpTo);
        // Escaping keeps a translation holding '<', '&' or quotes from breaking the SVG markup.
        translated += text.toHtmlEscaped().toUtf8();
        // The closing tag is copied with the next span, or by the final append.
        copiedUpTo = captionEnd;
    }
    // Any replacement sets copiedUpTo to a captionEnd, which always lies past a '>', so zero means
    // nothing was replaced.
    if (copiedUpTo == 0)
        return svg;
    translated += QByteArrayView(svg).sliced(copiedUpTo);
    return translated;
}
