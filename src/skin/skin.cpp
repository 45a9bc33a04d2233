/*
 * Renders every skin picture once, at construction, from SVG resources at the given device pixel
 * ratio, then hands out the cached pixmaps. Two static tables give each button and picture its
 * file stem and logical size. Each button gets three faces, files stem_0 to stem_2, stored under
 * faceKey. Date glyphs come from digit0 to digit11 with code 12 left null, and the program icon is
 * drawn at eight square sizes. The static size getters read the tables directly, so they need no
 * Skin object.
 */
#include "skin/skin.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

struct ButtonArt
{
    const char *file;
    QSize size;
};

const ButtonArt &buttonArt(SkinButton button)
{
    // Entries follow the SkinButton order, since the enum value is the index.
    static const ButtonArt art[SkinButtonCount] = {
        {"bt_end", {150, 30}},  {"bt_min", {150, 30}},  {"bt_op", {150, 30}},     {"bt_date", {45, 30}},
        {"bt_view", {150, 30}}, {"bt_hide", {150, 30}}, {"bt_about", {150, 30}},  {"bt_help", {150, 30}},
        {"bt_add", {90, 30}},   {"bt_edit", {90, 30}},  {"bt_del", {90, 35}},     {"bt_lock", {90, 30}},
        {"bt_print", {90, 30}}, {"bt_ok", {120, 30}},   {"bt_cancel", {120, 30}},
    };
    return art[int(button)];
}

struct PictureArt
{
    const char *file;
    QSize size;
};

const PictureArt &pictureArt(SkinPicture picture)
{
    // Indexed by the SkinPicture value, so entries must stay in enum order; the constructor loads
    // every entry up to StillPicture2.
    static const PictureArt art[] = {
        {"bt_content", {90, 50}},     {"bt_sub", {90, 30}},
        {"title_emblem", {31, 30}},   {"title_word", {124, 30}},
        {"title_bar", {8, 8}},        {"splash_emblem", {43, 41}},
        {"splash_word", {124, 41}},   {"splash_bar", {17, 41}},
        {"caption_lock", {200, 24}},  {"caption_search", {200, 24}},
        {"caption_sound", {200, 24}}, {"caption_sound_directory", {200, 24}},
        {"caption_font", {200, 24}},  {"caption_properties", {200, 24}},
        {"msg_max", {266, 51}},       {"msg_select", {194, 21}},
        {"msg_del", {169, 21}},       {"emblem", {144, 144}},
        {"still1", {640, 480}},       {"still2", {640, 480}},
    };
    return art[int(picture)];
}

constexpr int GlyphWidths[Skin::DateGlyphCount] = {11, 8, 11, 11, 11, 10, 11, 10, 11, 11, 7, 10, 7};

QPixmap renderSvg(const QString &name, QSize size, qreal ratio)
{
    QSvgRenderer renderer(QStringLiteral(":/assets/%1.svg").arg(name));
    // A missing or unreadable file gives a null pixmap rather than an empty transparent one.
    if (!renderer.isValid())
        return {};
    // The pixmap gets physical pixels and the ratio keeps its logical size: 150 by 30 at ratio 2
    // renders 300 by 60 pixels, drawn as 150 by 30.
    QPixmap pixmap(size * ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

int faceKey(SkinButton button, ButtonFace face)
{
    // Three faces per button, so bt_min (1) with face 2 is key 5, and no two pairs share a key.
    return int(button) * 3 + int(face);
}

} // namespace

Skin::Skin(qreal devicePixelRatio) : m_devicePixelRatio(devicePixelRatio)
{
    for (int b = 0; b < SkinButtonCount; ++b) {
        const auto button = SkinButton(b);
        const ButtonArt &art = buttonArt(button);
        for (int f = 0; f < 3; ++f) {
            const QString name = QStringLiteral("%1_%2").arg(QLatin1String(art.file)).arg(f);
            m_faces.insert(faceKey(button, ButtonFace(f)), renderSvg(name, art.size, m_devicePixelRatio));
        }
    }
    for (int p = 0; p <= int(SkinPicture::StillPicture2); ++p) {
        const PictureArt &art = pictureArt(SkinPicture(p));
        m_pictures.insert(p, renderSvg(QLatin1String(art.file), art.size, m_devicePixelRatio));
    }
    for (int g = 0; g < DateGlyphCount; ++g) {
        m_dateGlyphs.append(g == 12 ? QPixmap()
                                    : renderSvg(QStringLiteral("digit%1").arg(g),
                                                {GlyphWidths[g], DateGlyphHeight}, m_devicePixelRatio));
    }
    QSvgRenderer icon(QStringLiteral(":/assets/icon.svg"));
    if (icon.isValid()) {
        for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
            QPixmap pixmap(side, side);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            icon.render(&painter);
            painter.end();
            m_programIcon.addPixmap(pixmap);
        }
    }
}

QSize Skin::buttonSize(SkinButton button)
{
    return buttonArt(button).size;
}

QSize Skin::pictureSize(SkinPicture picture)
{
    return pictureArt(picture).size;
}

int Skin::dateGlyphWidth(int glyphCode)
{
    // glyphCode must lie from 0 to DateGlyphCount - 1; the table is indexed without a check.
    return GlyphWidths[glyphCode];
}

QPixmap Skin::buttonFace(SkinButton button, ButtonFace face) const
{
    return m_faces.value(faceKey(button, face));
}

QPixmap Skin::picture(SkinPicture picture) const
{
    return m_pictures.value(int(picture));
}

QPixmap Skin::dateGlyph(int glyphCode) const
{
    return m_dateGlyphs.value(glyphCode);
}

QIcon Skin::programIcon() const
{
    return m_programIcon;
}
