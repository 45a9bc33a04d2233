#pragma once

#include <QString>

#include <memory>

// One document on the default printer, drawn line by line as a text printer is: a current position
// that moves along the line and down, a font, and widths in twips (1440 to the inch).
class PrinterPage
{
public:
    virtual ~PrinterPage() = default;

    virtual void setFont(const QString &family, double pointSize, bool bold) = 0;
    // Twips per printer pixel, across and down.
    virtual double twipsPerPixelX() const = 0;
    virtual double twipsPerPixelY() const = 0;
    // Moves the origin from the corner of the printable area; the position goes to the origin.
    virtual void setOrigin(double leftTwips, double topTwips) = 0;
    virtual double printableWidth() const = 0;
    virtual double currentX() const = 0;
    // The width of a text in the current font; for a text with line breaks, of its widest line.
    virtual double textWidth(const QString &text) const = 0;
    // Prints the text at the current position, lines after the first from the left margin, and
    // either stays on its last line or ends it. False when the printer failed (see errorText()).
    virtual bool print(const QString &text, bool endLine) = 0;
    // Ends the document and hands it to the print system.
    virtual bool endDocument() = 0;
    virtual QString errorText() const = 0;
};

// The system's default printer.
class Printing
{
public:
    virtual ~Printing() = default;
    virtual bool hasDefaultPrinter() const = 0;
    virtual QString defaultPrinterName() const = 0;
    // A new document on the default printer, or nothing with the reason in *error (no default
    // printer, a stopped printer).
    virtual std::unique_ptr<PrinterPage> openDefaultPrinter(QString *error) = 0;
};
