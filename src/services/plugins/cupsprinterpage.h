#pragma once

#include "core/seams/printing.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

// One document on a CUPS printer, drawn through QPrinter and handed to CUPS when it ends. Positions
// are kept in printer pixels from the moved origin; the seam speaks twips.
class CupsPrinterPage final : public PrinterPage
{
public:
    explicit CupsPrinterPage(const QPrinterInfo &printer);
    ~CupsPrinterPage() override;

    // Starts the document; false with the reason in errorText().
    bool begin();

    void setFont(const QString &family, double pointSize, bool bold) override;
    double twipsPerPixelX() const override;
    double twipsPerPixelY() const override;
    void setOrigin(double leftTwips, double topTwips) override;
    double printableWidth() const override;
    double currentX() const override;
    double textWidth(const QString &text) const override;
    bool print(const QString &text, bool endLine) override;
    bool endDocument() override;
    QString errorText() const override { return m_error; }

private:
    double twipsPerPixel() const;
    bool fail(const QString &text);
    bool newLine();

    QString m_printerName;
    QPrinter m_printer;
    QPainter m_painter;
    QFont m_font;
    QPointF m_origin;   // printer pixels from the printable area's corner
    QPointF m_position; // printer pixels from the origin
    QString m_error;
};
