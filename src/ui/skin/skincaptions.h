#pragma once

#include <QByteArray>

// The skin's pictures carry their captions ("HIDE NOTES", "PLEASE SELECT A NOTE" ...) as SVG text.
// Returns the SVG with every known caption in the program's language; the program's name and any
// text not listed stay as drawn. Without a translation the SVG comes back unchanged, byte for byte.
QByteArray withTranslatedCaptions(const QByteArray &svg);
