/*
 * Maps a palette index or a gray level to a QColor.
 */
#include "ui/hide/palette.h"

#include <array>

QColor paletteColour(int index)
{
    static constexpr std::array<QRgb, 16> Colours{
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xc0c0c0,
        0x808080, 0x0000ff, 0x00ff00, 0x00ffff, 0xff0000, 0xff00ff, 0xffff00, 0xffffff,
    };
    // Masking with 15 wraps any index into the table: 17 gives 1, and -1 gives 15.
    return QColor::fromRgb(Colours.at(static_cast<std::size_t>(index & 15)));
}

QColor grayColour(int gray)
{
    return QColor(gray, gray, gray);
}
