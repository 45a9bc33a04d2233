#include "core/printing/notepage.h"

#include "core/printing/printerwrap.h"
#include "core/seams/printing.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

constexpr double HeaderPointSize = 12;
constexpr int LeftMarginPixels = 250;
constexpr int TopMarginPixels = 130;
constexpr int LineMarginPixels = 251;
// A wrapped text fits its lines unless one character is wider than a whole line; no further pass
// can help it then.
constexpr int MaxWrapPasses = 4;

// Whether the text fits its lines: its first line from startX, the others from the left margin,
// where the printer starts them. A value that follows its caption starts further right than the
// lines it wraps into.
bool fitsLines(const QString &text, double startX, double lineWidth, const TextWidth &width)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if ((i == 0 ? startX : 0) + width(lines.at(i)) > lineWidth)
            return false;
    }
    return true;
}

} // namespace

double printLineWidth(const PrinterPage &page)
{
    return page.printableWidth() - 2 * int(LineMarginPixels * page.twipsPerPixelX());
}

bool PrintWrapped(PrinterPage &page, const QString &text, double lineWidth)
{
    const TextWidth width = [&page](const QString &piece) { return page.textWidth(piece); };
    QString printed = text;
    for (int pass = 0;
         pass < MaxWrapPasses && !printed.isEmpty() && !fitsLines(printed, page.currentX(), lineWidth, width);
         ++pass) {
        const QString wrapped = WrapForPrinter(printed, page.currentX(), lineWidth, width);
        if (wrapped == printed)
            break;
        printed = wrapped;
    }
    return page.print(printed, true);
}

std::optional<QString> PrintNotePage(PrinterPage &page, const NotePrintout &note)
{
    page.setFont(note.fontName, HeaderPointSize, false);
    page.setOrigin(int(LeftMarginPixels * page.twipsPerPixelX()),
                   int(TopMarginPixels * page.twipsPerPixelY()));
    const double lineWidth = printLineWidth(page);

    const auto bold = [&page, &note](bool on) { page.setFont(note.fontName, HeaderPointSize, on); };
    // A bold caption and, from the same line on, its plain value, wrapped as the content is: a
    // subject may be longer than a line.
    const auto line = [&page, &bold, lineWidth](const QString &caption, const QString &value) {
        bold(true);
        if (!page.print(caption, false))
            return false;
        bold(false);
        return PrintWrapped(page, value, lineWidth);
    };
    const auto emptyLine = [&page] { return page.print(QString(), true); };
    const auto heading = [&page, &bold] {
        bold(true);
        const bool ok = page.print(QStringLiteral("Q U I L L B O X"), true);
        bold(false);
        return ok;
    };

    const bool printed =
        emptyLine() && emptyLine() && heading() && emptyLine() &&
        line(QCoreApplication::translate("NotePage", "subject: "), note.subject) && emptyLine() &&
        line(QCoreApplication::translate("NotePage", "note created time: "),
             note.createdTime.value_or(QString())) &&
        line(QCoreApplication::translate("NotePage", "last modified time: "),
             note.modifiedTime.value_or(QString())) &&
        line(QCoreApplication::translate("NotePage", "printed time: "), note.printedTime) && emptyLine();
    if (!printed)
        return page.errorText();
    page.setFont(note.fontName, note.fontSize, false);
    if (!PrintWrapped(page, note.content, lineWidth) || !page.endDocument())
        return page.errorText();
    return std::nullopt;
}
