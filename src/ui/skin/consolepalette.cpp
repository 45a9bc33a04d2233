/*
 * Looks up a colour in a fixed 16-entry table; the range check keeps a negative or too large index
 * from reading outside it.
 */
#include "ui/skin/consolepalette.h"

#include <array>

QColor consoleColour(int index)
{
    static constexpr std::array<QRgb, 16> Palette = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xc0c0c0,
        0x808080, 0x0000ff, 0x00ff00, 0x00ffff, 0xff0000, 0xff00ff, 0xffff00, 0xffffff,
    };
    if (index < 0 || index >= int(Palette.size()))
        return Qt::black;
    return QColor::fromRgb(Palette[size_t(index)]);
}
