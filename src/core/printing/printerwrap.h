#pragma once

#include <QString>

#include <functional>

// The width of a text in the printer's current font, in twips.
using TextWidth = std::function<double(const QString &)>;

// The width of the widest line of a text that holds line breaks ("\n").
double widestLineWidth(const QString &text, const TextWidth &width);

// The text with line breaks inserted so that it fits lines of width lineWidth when it starts at
// startX. It is cut into pieces that each end after the first blank that follows their first
// character; a piece that no longer fits starts a new line, and a piece wider than a whole line is
// split between characters. The text's own line breaks stay and, as the pieces are measured by
// their widest line, do not bring the position back to the line's start.
QString WrapForPrinter(const QString &text, double startX, double lineWidth, const TextWidth &width);
