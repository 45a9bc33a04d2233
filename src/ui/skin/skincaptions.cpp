#include "ui/skin/skincaptions.h"

#include <QCoreApplication>
#include <QRegularExpression>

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

const char *knownCaption(const QByteArray &text)
{
    const auto found = std::find_if(std::begin(Captions), std::end(Captions),
                                    [&text](const char *caption) { return text == caption; });
    return found == std::end(Captions) ? nullptr : *found;
}

} // namespace

QByteArray withTranslatedCaptions(const QByteArray &svg)
{
    // Each call has its own expression: the skin draws its files on several threads at once.
    const QRegularExpression textElement(QStringLiteral("(<text[^>]*>)([^<]*)</text>"));
    const QString source = QString::fromUtf8(svg);
    QString translated;
    qsizetype copiedUpTo = 0;
    for (const QRegularExpressionMatch &match : textElement.globalMatch(source)) {
        const char *caption = knownCaption(match.captured(2).toUtf8());
        if (!caption)
            continue;
        const QString text = QCoreApplication::translate("SkinCaptions", caption);
        if (text == QLatin1String(caption))
            continue;
        translated += QStringView(source).mid(copiedUpTo, match.capturedStart(2) - copiedUpTo);
        translated += text.toHtmlEscaped();
        copiedUpTo = match.capturedEnd(2);
    }
    if (copiedUpTo == 0)
        return svg;
    translated += QStringView(source).mid(copiedUpTo);
    return translated.toUtf8();
}
