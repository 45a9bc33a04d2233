/*
 * Answers from QPrinterInfo's default printer, which each call asks for afresh.
 */
#include "services/defaultprinting.h"

#include <QPrinterInfo>

bool DefaultPrinting::hasDefaultPrinter() const
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

QString DefaultPrinting::defaultPrinterName() const
{
    return QPrinterInfo::defaultPrinter().printerName();
}
