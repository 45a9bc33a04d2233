#pragma once

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <memory>

class SkinCache;

// The fifteen three-face buttons of the main window; dialogs' OK and Cancel wear Ok and Cancel.
enum class SkinButton
{
    End,
    Min,
    Op,
    Date,
    View,
    Hide,
    About,
    Help,
    Add,
    Edit,
    Del,
    Lock,
    Print,
    Ok,
    Cancel,
};
inline constexpr int SkinButtonCount = 15;

enum class ButtonFace
{
    Normal = 0,
    Lit = 1,
    Sunk = 2,
};

// Every single picture of the skin.
enum class SkinPicture
{
    Content,      // bt_content, "Note Content", 90 x 50
    Sub,          // bt_sub, 90 x 30
    TitleEmblem,  // the dialogs' small emblem title_s(0), 31 x 30
    TitleWord,    // title1, the word QUILLBOX, 124 x 41 (the same picture as SplashWord)
    TitleBar,     // the dialogs' bar pattern title_s(1), 8 x 30, stretched along the bar
    SplashEmblem, // splash Image1(0), 43 x 41
    SplashWord,   // splash Image1(1), 124 x 41
    SplashBar,    // splash Image1(2) and the main window's Image1, 17 x 41, stretched
    CaptionLock,  // dialog captions, 30 high: lock and search 86 wide, sound and sound
                  // directory 136, font 47, properties 166
    CaptionSearch,
    CaptionSound,
    CaptionSoundDirectory,
    CaptionFont,
    CaptionProperties,
    MessageMax,    // msg_max, 266 x 51
    MessageSelect, // msg_select, 194 x 21
    MessageDelete, // msg_del, 169 x 21
    Emblem,        // the 144 x 144 emblem of the picture animation
    StillPicture,  // the two fallback still pictures of the picture animation, 640 x 480,
                   // drawn at that pixel size whatever the screen's ratio (they are always stretched),
                   // and only when first asked for
    StillPicture2,
    BarCorner,  // corner1, corner2: the left ends of the note area's separator bars, 136 x 30
    BarRail,    // h_bar1, h_bar2: the bars' rail, 8 x 30, stretched along the bar
    PanelStrip, // Image2, the foot of the note buttons' column, 90 x 9
    ScanLine,   // scan1, the title's scan line, 137 x 2
};
inline constexpr int SkinPictureCount = int(SkinPicture::ScanLine) + 1;

// Loads every picture of the skin once, from the SVG sources compiled in under ":/assets/",
// rendered at the primary screen's device pixel ratio so they stay crisp at 1x and 2x. A window on a
// screen of another ratio asks for its pictures again with atRatio(); each further ratio is drawn
// once, the first time it is asked for. Sizes are logical pixels. Given a cache directory, the
// pictures of each ratio, once drawn, are kept there and taken from there on later starts.
class Skin final
{
public:
    explicit Skin(qreal devicePixelRatio, const QString &cacheDirectory = {});
    ~Skin();
    Skin(const Skin &) = delete;
    Skin &operator=(const Skin &) = delete;

    static QSize buttonSize(SkinButton button);
    static QSize pictureSize(SkinPicture picture);
    static int dateGlyphWidth(int glyphCode); // glyph codes 0..12, all 30 pixels high
    static constexpr int DateGlyphCount = 13;
    static constexpr int DateGlyphHeight = 30;

    QPixmap buttonFace(SkinButton button, ButtonFace face) const;
    QPixmap picture(SkinPicture picture) const;
    QPixmap dateGlyph(int glyphCode) const; // code 12, the blank, is a null pixmap
    QIcon programIcon() const;

    // The same picture of the skin drawn for another device pixel ratio; a pixmap that is not one
    // of the skin's comes back as it is.
    QPixmap atRatio(const QPixmap &pixmap, qreal devicePixelRatio) const;
    qreal devicePixelRatio() const { return m_devicePixelRatio; }

private:
    // Every picture of the skin at one device pixel ratio, by the picture's place in the skin.
    using PictureSet = QHash<int, QPixmap>;
    const PictureSet &pictureSet(qreal devicePixelRatio) const;
    PictureSet drawPictureSet(qreal devicePixelRatio) const;
    QPixmap stillPicture(SkinPicture picture) const;

    qreal m_devicePixelRatio;
    std::unique_ptr<SkinCache> m_cache;
    mutable QHash<int, PictureSet> m_sets;       // by the ratio in hundredths
    mutable QHash<qint64, int> m_placeByKey;     // a drawn pixmap's cache key to its place in the skin
    mutable QHash<int, QPixmap> m_stillPictures; // by the picture, once drawn
    QIcon m_programIcon;
};
