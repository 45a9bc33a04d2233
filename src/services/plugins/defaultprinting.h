#pragma once

#include "core/seams/printing.h"

// The CUPS default printer. Without one, QPrinterInfo::defaultPrinter() is null, and a plain
// QPrinter would silently become a PDF printer with no file: the document is opened only on a
// default printer that exists, is not stopped and accepts jobs.
class DefaultPrinting final : public Printing
{
public:
    bool hasDefaultPrinter() const override;
    QString defaultPrinterName() const override;
    std::unique_ptr<PrinterPage> openDefaultPrinter(QString *error) override;
};
