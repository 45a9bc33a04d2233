#pragma once

#include "seams/printing.h"

// The CUPS default printer. Without one, QPrinterInfo::defaultPrinter() is null, and a plain
// QPrinter would silently become a PDF printer with no file: callers ask hasDefaultPrinter() first.
class DefaultPrinting final : public Printing
{
public:
    bool hasDefaultPrinter() const override;
    QString defaultPrinterName() const override;
};
