/*
 * Inserts line breaks so that printed text fits a line width, measuring through a width function
 * the caller supplies. WrapForPrinter walks the text in blank-ended pieces and tracks the position
 * x. widestLineWidth measures a piece or a character by its widest line. characters() splits a
 * piece wider than a line so that a forced break never divides a combined character.
 */
#include "core/printing/printerwrap.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

constexpr QChar LineBreak = QLatin1Char('\n');
constexpr QChar Blank = QLatin1Char(' ');

// The characters as the reader sees them, so that a break never falls inside one.
QStringList characters(const QString &text)
{
    QStringList result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    // toNextBoundary returns -1 at the end, which stops the loop; each span between two boundaries
    // is one grapheme.
    while (finder.toNextBoundary() > 0) {
        result.append(text.mid(from, finder.position() - from));
        from = finder.position();
    }
    return result;
}

} // namespace

double widestLineWidth(const QString &text, const TextWidth &width)
{
    double widest = 0;
    for (const QString &line : text.split(LineBreak))
        widest = std::max(widest, width(line));
    return widest;
}

QString WrapForPrinter(const QString &text, double startX, double lineWidth, const TextWidth &width)
{
    QString wrapped;
    double x = startX;
    qsizetype start = 0;
    while (start < text.size()) {
        // Searching from start + 1 keeps a leading blank inside its piece: "ab  cd" is cut into
        // "ab " and " cd".
        const qsizetype blank = text.indexOf(Blank, start + 1);
        const qsizetype end = blank < 0 ? text.size() : blank + 1;
        const QString piece = text.mid(start, end - start);
        start = end;
        const double w = widestLineWidth(piece, width);
        if (x + w <= lineWidth) {
            wrapped += piece;
            x += w;
        } else if (w > lineWidth) {
            for (const QString &character : characters(piece)) {
                const double c = widestLineWidth(character, width);
                // A break comes before any character that would overrun. A character wider than
                // the whole line still goes alone on its own line.
                if (x + c > lineWidth) {
                    wrapped += LineBreak;
                    x = 0;
                }
                wrapped += character;
                x += c;
            }
        } else {
            wrapped += LineBreak;
            wrapped += piece;
            // The piece opens the new line, so x becomes its own width.
            x = w;
        }
    }
    return wrapped;
}
