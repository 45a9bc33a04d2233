#pragma once

#include <QString>

#include <optional>

class PrinterPage;

// What the printed page of one note shows. A time that could not be read is printed as nothing.
struct NotePrintout
{
    QString subject;
    std::optional<QString> createdTime;
    std::optional<QString> modifiedTime;
    QString printedTime;
    QString content;
    QString fontName;
    double fontSize = 10;
};

// The width left for the text: the printable width less a margin of 251 printer pixels each side.
double printLineWidth(const PrinterPage &page);

// Prints the text and ends its line; a text that does not fit from the current position is
// wrapped (WrapForPrinter) first. False when the printer failed.
bool PrintWrapped(PrinterPage &page, const QString &text, double lineWidth);

// Prints the note's page: the header with the product name, the subject and the three times in
// size 12 of the printing font, the captions bold and every value wrapped to the line; then the
// content wrapped to the line in the printing font; then ends the document. Nothing on success, else the printer's description of
// what failed.
std::optional<QString> PrintNotePage(PrinterPage &page, const NotePrintout &note);
