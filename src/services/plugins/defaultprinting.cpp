/*
 * Implements Printing on the default printer Qt reports from CUPS. openDefaultPrinter checks in
 * order that a default printer exists, that CUPS does not list it as stopped or refusing jobs, and
 * that a CupsPrinterPage can begin; each failure returns null with its reason in *error.
 */
#include "services/plugins/defaultprinting.h"

#include "services/plugins/cupsprinterpage.h"

#include <QCoreApplication>
#include <QPrinterInfo>

#include <cups/cups.h>

namespace {

// Why CUPS would not print on the printer now, or the empty text.
QString printerRefusal(const QString &name)
{
    // Only the queue part before a slash is looked up, with no instance.
    const QByteArray queue = name.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    cups_dest_t *dests = nullptr;
    // Every destination is fetched with its options, and the whole list is freed at the end
    // whatever was found.
    const int count = cupsGetDests(&dests);
    QString refusal;
    // A queue CUPS does not list gives no refusal, leaving the page's begin() to fail if it cannot
    // print.
    if (const cups_dest_t *dest = cupsGetDest(queue.constData(), nullptr, count, dests)) {
        const char *state = cupsGetOption("printer-state", dest->num_options, dest->options);
        const char *accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
        const char *reason = cupsGetOption("printer-state-message", dest->num_options, dest->options);
        // A non-empty state message is appended in parentheses after the printer's name.
        const QString detail =
            reason && *reason ? QStringLiteral(" (%1)").arg(QString::fromUtf8(reason)) : QString();
        // IPP printer state 5 is stopped; a stopped printer is reported ahead of one that refuses
        // jobs.
        if (state && qstrcmp(state, "5") == 0)
            refusal = QCoreApplication::translate("Printing", "The default printer %1 is stopped%2.")
                          .arg(name, detail);
        else if (accepting && qstrcmp(accepting, "false") == 0)
            refusal =
                QCoreApplication::translate("Printing", "The default printer %1 does not accept jobs%2.")
                    .arg(name, detail);
    }
    cupsFreeDests(count, dests);
    return refusal;
}

} // namespace

bool DefaultPrinting::hasDefaultPrinter() const
{
    // Each call asks Qt afresh; nothing is kept between calls.
    return !QPrinterInfo::defaultPrinter().isNull();
}

QString DefaultPrinting::defaultPrinterName() const
{
    return QPrinterInfo::defaultPrinter().printerName();
}

std::unique_ptr<PrinterPage> DefaultPrinting::openDefaultPrinter(QString *error)
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) {
        *error = QCoreApplication::translate(
            "Printing", "There is no default printer: set one up in the desktop's printer settings.");
        return nullptr;
    }
    if (const QString refusal = printerRefusal(printer.printerName()); !refusal.isEmpty()) {
        *error = refusal;
        return nullptr;
    }
    auto page = std::make_unique<CupsPrinterPage>(printer);
    // The reason is read from the page before it is destroyed on return.
    if (!page->begin()) {
        *error = page->errorText();
        return nullptr;
    }
    return page;
}
