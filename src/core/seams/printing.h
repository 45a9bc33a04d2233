#pragma once

#include <QString>

// The default printer. The page layout itself is drawn by the caller through the printer's painter;
// this seam only says whether a default printer exists and hands out its name.
class Printing
{
public:
    virtual ~Printing() = default;
    virtual bool hasDefaultPrinter() const = 0;
    virtual QString defaultPrinterName() const = 0;
};
