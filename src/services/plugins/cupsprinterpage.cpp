/*
 * Draws one document onto a CUPS queue through QPrinter and QPainter, turning the seam's twips
 * into printer pixels by the printer's resolution. The constructor takes paper size and resolution
 * from the queue before anything is drawn, and begin() must succeed before printing. print() and
 * newLine() move a pen below a movable origin and break pages; endDocument() ends the painter and
 * checks what CUPS answered. Each failure stores its text through fail() for errorText().
 */
#include "services/plugins/cupsprinterpage.h"

#include <QCoreApplication>
#include <QFontMetricsF>

#include <algorithm>

#include <cups/cups.h>

namespace {

// At 1200 dpi one printer pixel is 1440 / 1200 = 1.2 twips.
constexpr double TwipsPerInch = 1440;

// The resolution the queue prints at unless told otherwise, in dots per inch, or 0 when CUPS does
// not say.
int queueDefaultResolution(const QString &name)
{
    // A name of the form queue/instance is split at the first slash; without a slash the instance
    // is empty and the queue's default instance is asked for.
    const QByteArray queue = name.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray instance = name.section(QLatin1Char('/'), 1).toLocal8Bit();
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    if (!dest)
        return 0;
    int dotsPerInch = 0;
    if (cups_dinfo_t *info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        if (ipp_attribute_t *resolution =
                cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution")) {
            int down = 0;
            ipp_res_t units = IPP_RES_PER_INCH;
            const int across = ippGetResolution(resolution, 0, &down, &units);
            // Only the horizontal resolution counts; dots per centimetre are scaled, e.g. 118
            // gives qRound(299.72) = 300 dpi.
            dotsPerInch = units == IPP_RES_PER_CM ? qRound(across * 2.54) : across;
        }
        cupsFreeDestInfo(info);
    }
    // cupsGetNamedDest returns one destination, so it is freed as a list of one.
    cupsFreeDests(1, dest);
    return dotsPerInch;
}

// The queue's own resolution; else the finest it offers; else 0, leaving Qt's.
int printingResolution(const QPrinterInfo &printer)
{
    if (const int queueDefault = queueDefaultResolution(printer.printerName()); queueDefault > 0)
        return queueDefault;
    const QList<int> offered = printer.supportedResolutions();
    // The finest is the largest value, e.g. 300, 600 and 1200 give 1200.
    return offered.isEmpty() ? 0 : *std::max_element(offered.begin(), offered.end());
}

} // namespace

CupsPrinterPage::CupsPrinterPage(const QPrinterInfo &printer)
    : m_printerName(printer.printerName()), m_printer(printer, QPrinter::HighResolution)
{
    m_printer.setDocName(QCoreApplication::translate("Printing", "Quillbox note"));
    // Left to itself Qt lays every job out on A4 at 1200 dpi, whatever the queue is loaded with:
    // on Letter paper the foot of each page would fall off the sheet, and the margins, counted in
    // printer pixels, would come out at the wrong width.
    if (const QPageSize paper = printer.defaultPageSize(); paper.isValid())
        m_printer.setPageSize(paper);
    // A result of 0 keeps the resolution QPrinter chose.
    if (const int resolution = printingResolution(printer); resolution > 0)
        m_printer.setResolution(resolution);
}

CupsPrinterPage::~CupsPrinterPage()
{
    // A painter still active means the document was never ended, so the job is abandoned instead
    // of sent.
    if (m_painter.isActive())
        m_printer.abort();
}

bool CupsPrinterPage::begin()
{
    if (!m_printer.isValid())
        return fail(QCoreApplication::translate("Printing", "The default printer %1 cannot be used.")
                        .arg(m_printerName));
    if (!m_painter.begin(&m_printer))
        return fail(QCoreApplication::translate("Printing", "The default printer %1 cannot start a document.")
                        .arg(m_printerName));
    // The painter's first font is the base that setFont then changes.
    m_font = m_painter.font();
    return true;
}

bool CupsPrinterPage::fail(const QString &text)
{
    m_error = text;
    return false;
}

double CupsPrinterPage::twipsPerPixel() const
{
    const int resolution = m_printer.resolution();
    // Resolution 0 falls back to one twip a pixel, so no conversion divides by zero.
    return resolution > 0 ? TwipsPerInch / resolution : 1.0;
}

void CupsPrinterPage::setFont(const QString &family, double pointSize, bool bold)
{
    // An empty family or a size of 0 or less keeps the current one; boldness is set on every call.
    if (!family.isEmpty())
        m_font.setFamily(family);
    if (pointSize > 0)
        m_font.setPointSizeF(pointSize);
    m_font.setBold(bold);
    m_painter.setFont(m_font);
}

double CupsPrinterPage::twipsPerPixelX() const
{
    return twipsPerPixel();
}

double CupsPrinterPage::twipsPerPixelY() const
{
    return twipsPerPixel();
}

void CupsPrinterPage::setOrigin(double leftTwips, double topTwips)
{
    // Twips become pixels by division: 1440 twips at 600 dpi are 600 pixels. The pen goes back to
    // the new origin.
    m_origin = QPointF(leftTwips, topTwips) / twipsPerPixel();
    m_position = QPointF();
}

double CupsPrinterPage::printableWidth() const
{
    return m_printer.pageRect(QPrinter::DevicePixel).width() * twipsPerPixel();
}

double CupsPrinterPage::currentX() const
{
    return m_position.x() * twipsPerPixel();
}

double CupsPrinterPage::textWidth(const QString &text) const
{
    const QFontMetricsF metrics(m_font, &m_printer);
    double widest = 0;
    // Each line is measured separately and the widest counts.
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest * twipsPerPixel();
}

bool CupsPrinterPage::newLine()
{
    const QFontMetricsF metrics(m_font, &m_printer);
    // The pen returns to the left edge one line lower.
    m_position = QPointF(0, m_position.y() + metrics.lineSpacing());
    // A line that would reach below the printable area starts the next page.
    const double pageHeight = m_printer.pageRect(QPrinter::DevicePixel).height();
    // The next line's full spacing is counted, so a line is never begun where it would not fit:
    // origin 100, pen 5000 and spacing 60 on a 5100-pixel page give 5160 and a new page.
    if (m_origin.y() + m_position.y() + metrics.lineSpacing() > pageHeight) {
        if (!m_printer.newPage())
            return fail(QCoreApplication::translate("Printing", "The printer %1 cannot start a new page.")
                            .arg(m_printerName));
        // The pen restarts at the origin, so every page keeps the same top offset.
        m_position = QPointF();
    }
    return true;
}

bool CupsPrinterPage::print(const QString &text, bool endLine)
{
    // A document never begun, or a printer in error, fails before anything is drawn.
    if (!m_painter.isActive() || m_printer.printerState() == QPrinter::Error)
        return fail(QCoreApplication::translate("Printing", "The printer %1 stopped the document.")
                        .arg(m_printerName));
    const QFontMetricsF metrics(m_font, &m_printer);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Newlines split the text; the first piece continues from the pen's current place.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0 && !newLine())
            return false;
        // drawText places the baseline, so the ascent is added to put the line's top at the pen.
        m_painter.drawText(m_origin + m_position + QPointF(0, metrics.ascent()), lines.at(i));
        m_position.rx() += metrics.horizontalAdvance(lines.at(i));
    }
    // With endLine the pen moves down after the last piece, which may start a new page.
    return !endLine || newLine();
}

bool CupsPrinterPage::endDocument()
{
    if (!m_painter.end() || m_printer.printerState() == QPrinter::Error)
        return fail(QCoreApplication::translate("Printing", "The printer %1 did not take the document.")
                        .arg(m_printerName));
    // Qt hands the document to CUPS without reporting a refusal; the last request on this thread
    // was that hand-over.
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        return fail(
            QCoreApplication::translate("Printing", "The print system refused the document for %1: %2")
                .arg(m_printerName, QString::fromUtf8(cupsLastErrorString())));
    return true;
}
