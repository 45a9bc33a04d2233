#include "ui/skin/skin.h"

#include "ui/skin/programiconengine.h"
#include "ui/skin/skincache.h"
#include "ui/skin/skincaptions.h"

#include <QColor>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Raised whenever the way the pictures are drawn from their SVG changes (the lit and sunk faces),
// so that no picture drawn the old way is taken from the cache.
constexpr int PictureDrawingVersion = 1;

// A picture's source: a whole SVG file, or one group of a file that holds several pictures.
struct Art
{
    const char *file;
    QSize size;
    const char *element = nullptr;
};

const Art &buttonArt(SkinButton button)
{
    static const Art art[SkinButtonCount] = {
        {"bt_end", {150, 30}},  {"bt_min", {150, 30}},  {"bt_op", {150, 30}},     {"bt_date", {45, 30}},
        {"bt_view", {150, 30}}, {"bt_hide", {150, 30}}, {"bt_about", {150, 30}},  {"bt_help", {150, 30}},
        {"bt_add", {90, 30}},   {"bt_edit", {90, 30}},  {"bt_del", {90, 35}},     {"bt_lock", {90, 30}},
        {"bt_print", {90, 30}}, {"bt_ok", {120, 30}},   {"bt_cancel", {120, 30}},
    };
    return art[int(button)];
}

// The main window's title shows the splash's emblem, word and bar; the dialogs' titles show the
// small emblem and the bar pattern. A caption is as wide as the gap its dialog leaves between the
// emblem and the bar. The bar pattern is drawn at the height the titles show it, so that
// stretching it along the bar never blurs it.
const Art &pictureArt(SkinPicture picture)
{
    static const Art art[] = {
        {"bt_content", {90, 50}},
        {"bt_sub", {90, 30}},
        {"small_emblem", {31, 30}},
        {"title_word", {124, 41}},
        {"title_bar", {8, 30}},
        {"small_emblem", {43, 41}},
        {"title_word", {124, 41}},
        {"splash_bar", {17, 41}},
        {"captions", {86, 30}, "caption_lock"},
        {"captions", {86, 30}, "caption_search"},
        {"captions", {136, 30}, "caption_sound"},
        {"captions", {136, 30}, "caption_sound_directory"},
        {"captions", {47, 30}, "caption_font"},
        {"captions", {166, 30}, "caption_properties"},
        {"msg_max", {266, 51}},
        {"msg_select", {194, 21}},
        {"msg_del", {169, 21}},
        {"emblem", {144, 144}},
        {"still1", {640, 480}},
        {"still2", {640, 480}},
        {"bar_corner", {136, 30}},
        {"bar_rail", {8, 30}},
        {"panel_strip", {90, 9}},
        {"scan_line", {137, 2}},
    };
    return art[int(picture)];
}

constexpr int GlyphWidths[Skin::DateGlyphCount] = {11, 8, 11, 11, 11, 10, 11, 10, 11, 11, 7, 10, 7};

QImage blankImage(QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QPixmap toPixmap(QImage image, qreal ratio)
{
    if (image.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// Applies a function to every pixel of a premultiplied image, in place.
template <typename PixelFunction> void forEachPixel(QImage &image, PixelFunction function)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::transform(line, line + image.width(), line, function);
    }
}

// The colour a button's glow takes: the hue of its body at full brightness, a little washed out.
QColor glowColour(const QImage &face)
{
    qint64 red = 0;
    qint64 green = 0;
    qint64 blue = 0;
    qint64 alpha = 0;
    for (int y = 0; y < face.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(face.constScanLine(y));
        for (int x = 0; x < face.width(); ++x) {
            red += qRed(line[x]);
            green += qGreen(line[x]);
            blue += qBlue(line[x]);
            alpha += qAlpha(line[x]);
        }
    }
    if (alpha == 0)
        return Qt::white;
    const QColor average =
        QColor::fromRgb(int(red * 255 / alpha), int(green * 255 / alpha), int(blue * 255 / alpha));
    return QColor::fromHsv(average.hsvHue(), average.hsvSaturation() * 3 / 4, 255);
}

// One pass of a running-sum box blur along rows (step 1) or columns (step = width).
void boxBlurPass(std::vector<int> &values, int count, int lines, int step, int lineStep, int radius)
{
    std::vector<int> line(static_cast<size_t>(count));
    const int span = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        const int base = l * lineStep;
        for (int i = 0; i < count; ++i)
            line[size_t(i)] = values[size_t(base + i * step)];
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < count) ? line[size_t(i)] : 0;
        for (int i = 0; i < count; ++i) {
            values[size_t(base + i * step)] = sum / span;
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            sum +=
                (entering < count ? line[size_t(entering)] : 0) - (leaving >= 0 ? line[size_t(leaving)] : 0);
        }
    }
}

// A soft halo of the face's outline in the given colour: its alpha, blurred twice (close to a
// Gaussian) and strengthened so that it still shows in the narrow margin around the capsule.
QImage haloOf(const QImage &face, const QColor &colour, int radius)
{
    const int width = face.width();
    const int height = face.height();
    std::vector<int> alpha(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(face.constScanLine(y));
        for (int x = 0; x < width; ++x)
            alpha[size_t(y * width + x)] = qAlpha(line[x]);
    }
    for (int pass = 0; pass < 2; ++pass) {
        boxBlurPass(alpha, width, height, 1, width, radius);
        boxBlurPass(alpha, height, width, width, 1, radius);
    }
    const QRgb rgb = colour.rgb();
    QImage halo = blankImage(face.size());
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(halo.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int a = std::min(255, alpha[size_t(y * width + x)] * 2);
            line[x] = qRgba(qRed(rgb) * a / 255, qGreen(rgb) * a / 255, qBlue(rgb) * a / 255, a);
        }
    }
    return halo;
}

// Lit: the face brightened toward its own colours, over a halo of its hue.
QImage litFace(const QImage &normal, qreal ratio)
{
    QImage lit = normal.copy();
    forEachPixel(lit, [](QRgb p) {
        const int a = qAlpha(p);
        const auto brighten = [a](int c) { return std::min(a, c * 5 / 4 + a / 10); };
        return qRgba(brighten(qRed(p)), brighten(qGreen(p)), brighten(qBlue(p)), a);
    });
    QImage face = haloOf(normal, glowColour(normal), std::max(1, qRound(1.5 * ratio)));
    QPainter painter(&face);
    painter.drawImage(0, 0, lit);
    return face;
}

// Sunk: the face darkened and pressed one pixel down and to the right.
QImage sunkFace(const QImage &normal, qreal ratio)
{
    QImage darker = normal.copy();
    forEachPixel(darker, [](QRgb p) {
        return qRgba(qRed(p) * 5 / 8, qGreen(p) * 5 / 8, qBlue(p) * 5 / 8, qAlpha(p));
    });
    QImage face = blankImage(normal.size());
    QPainter painter(&face);
    const int shift = std::max(1, qRound(ratio));
    painter.drawImage(shift, shift, darker);
    return face;
}

// A picture's place in a picture set: the button faces, then the single pictures, then the glyphs.
int faceKey(SkinButton button, ButtonFace face)
{
    return int(button) * 3 + int(face);
}

int pictureKey(SkinPicture picture)
{
    return SkinButtonCount * 3 + int(picture);
}

int glyphKey(int glyphCode)
{
    return SkinButtonCount * 3 + SkinPictureCount + glyphCode;
}

// The still pictures are shown only by an animation, if ever: they are drawn when first asked for,
// not with the rest of the skin. One is always stretched over the whole animation area, so the
// screen's ratio would only make it four times as slow to draw on a 2x screen, not sharper.
bool isStillPicture(SkinPicture picture)
{
    return picture == SkinPicture::StillPicture || picture == SkinPicture::StillPicture2;
}

// The program icon's sizes kept drawn, in device pixels: those a window manager is offered.
constexpr std::array<int, 4> KeptIconSides{16, 32, 64, 128};

int iconKey(int sideIndex)
{
    return SkinButtonCount * 3 + SkinPictureCount + Skin::DateGlyphCount + sideIndex;
}

int ratioKey(qreal ratio)
{
    return qRound(ratio * 100);
}

// One picture to draw: a button's three faces, one single picture or one date glyph.
struct Drawing
{
    enum Kind
    {
        ButtonFaces,
        Picture,
        Glyph,
        Icon,
    };
    Kind kind;
    int index; // the button, picture or glyph code
    QSize pixels;
    qreal ratio;
    const char *element = nullptr;
    QImage normal{};
    QImage lit{};
    QImage sunk{};
};

// The pictures of one SVG file, which is parsed once however many pictures it holds.
struct SvgFileJob
{
    QString file;
    std::vector<Drawing> drawings;
};

// An SVG file of the skin with its captions in the program's language.
QByteArray svgSource(const QString &file)
{
    QFile source(QStringLiteral(":/assets/%1.svg").arg(file));
    return withTranslatedCaptions(source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray());
}

void drawFile(SvgFileJob &job)
{
    QSvgRenderer renderer(svgSource(job.file));
    for (Drawing &drawing : job.drawings) {
        if (!renderer.isValid() ||
            (drawing.element && !renderer.elementExists(QLatin1String(drawing.element))))
            continue;
        drawing.normal = blankImage(drawing.pixels);
        QPainter painter(&drawing.normal);
        if (drawing.element)
            renderer.render(&painter, QLatin1String(drawing.element), QRectF(QPointF(0, 0), drawing.pixels));
        else
            renderer.render(&painter);
        painter.end();
        if (drawing.kind == Drawing::ButtonFaces) {
            drawing.lit = litFace(drawing.normal, drawing.ratio);
            drawing.sunk = sunkFace(drawing.normal, drawing.ratio);
        }
    }
}

// Every picture of the skin, grouped by the SVG file it is drawn from.
std::vector<SvgFileJob> skinJobs(qreal ratio)
{
    std::vector<SvgFileJob> jobs;
    const auto add = [&jobs](const char *file, Drawing drawing) {
        const QString name = QLatin1String(file);
        auto job =
            std::find_if(jobs.begin(), jobs.end(), [&name](const SvgFileJob &j) { return j.file == name; });
        if (job == jobs.end())
            job = jobs.insert(jobs.end(), SvgFileJob{name, {}});
        job->drawings.push_back(std::move(drawing));
    };
    const auto pixels = [ratio](QSize size) { return (QSizeF(size) * ratio).toSize(); };

    for (int b = 0; b < SkinButtonCount; ++b) {
        const Art &art = buttonArt(SkinButton(b));
        add(art.file, {Drawing::ButtonFaces, b, pixels(art.size), ratio});
    }
    for (int p = 0; p < SkinPictureCount; ++p) {
        const Art &art = pictureArt(SkinPicture(p));
        if (!isStillPicture(SkinPicture(p)))
            add(art.file, {Drawing::Picture, p, pixels(art.size), ratio, art.element});
    }
    // Every glyph is a group of one drawing, with its own black cell; the blank has no picture.
    static const std::array<QByteArray, Skin::DateGlyphCount> glyphIds = [] {
        std::array<QByteArray, Skin::DateGlyphCount> ids;
        for (int g = 0; g < Skin::DateGlyphCount; ++g)
            ids[size_t(g)] = "digit" + QByteArray::number(g);
        return ids;
    }();
    for (int g = 0; g < Skin::DateGlyphCount; ++g) {
        add("digits", {Drawing::Glyph, g, pixels({GlyphWidths[g], Skin::DateGlyphHeight}), ratio,
                       glyphIds[size_t(g)].constData()});
    }
    // The icon's sizes are the desktop's pixels whatever the ratio.
    for (std::size_t i = 0; i < KeptIconSides.size(); ++i)
        add("icon", {Drawing::Icon, int(i), QSize(KeptIconSides[i], KeptIconSides[i]), 1.0});
    return jobs;
}

// Everything the pictures are drawn from: the SVG as translated, what is drawn from each file at
// which size, the drawing code's version, Qt's and the program's.
QByteArray sourcesKey()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::number(PictureDrawingVersion) + ' ' + qVersion() + ' ' +
                 QCoreApplication::applicationVersion().toUtf8());
    for (const SvgFileJob &job : skinJobs(1.0)) {
        hash.addData(job.file.toUtf8());
        hash.addData(svgSource(job.file));
        for (const Drawing &drawing : job.drawings) {
            hash.addData(QByteArray::number(drawing.kind) + ' ' + QByteArray::number(drawing.index) + ' ' +
                         QByteArray::number(drawing.pixels.width()) + 'x' +
                         QByteArray::number(drawing.pixels.height()) + ' ' + drawing.element);
        }
    }
    return hash.result();
}

// Every picture of the skin drawn from its SVG at one ratio.
SkinImages drawImages(qreal devicePixelRatio)
{
    std::vector<SvgFileJob> jobs = skinJobs(devicePixelRatio);
    // Drawing the pictures from their SVG is costly; the files are drawn side by side on every core.
    QtConcurrent::blockingMap(jobs, drawFile);

    SkinImages images;
    const auto keep = [&images](int place, QImage image, qreal ratio) {
        if (!image.isNull())
            images.push_back({place, ratio, std::move(image)});
    };
    for (SvgFileJob &job : jobs) {
        for (Drawing &drawing : job.drawings) {
            switch (drawing.kind) {
            case Drawing::ButtonFaces: {
                const auto button = SkinButton(drawing.index);
                keep(faceKey(button, ButtonFace::Lit), std::move(drawing.lit), drawing.ratio);
                keep(faceKey(button, ButtonFace::Sunk), std::move(drawing.sunk), drawing.ratio);
                keep(faceKey(button, ButtonFace::Normal), std::move(drawing.normal), drawing.ratio);
                break;
            }
            case Drawing::Picture:
                keep(pictureKey(SkinPicture(drawing.index)), std::move(drawing.normal), drawing.ratio);
                break;
            case Drawing::Glyph:
                keep(glyphKey(drawing.index), std::move(drawing.normal), drawing.ratio);
                break;
            case Drawing::Icon:
                keep(iconKey(drawing.index), std::move(drawing.normal), drawing.ratio);
                break;
            }
        }
    }
    return images;
}

} // namespace

Skin::Skin(qreal devicePixelRatio, const QString &cacheDirectory)
    : m_devicePixelRatio(devicePixelRatio),
      m_cache(
          std::make_unique<SkinCache>(cacheDirectory, cacheDirectory.isEmpty() ? QByteArray() : sourcesKey()))
{
    const PictureSet &set = pictureSet(m_devicePixelRatio);
    // The desktop asks for the icon at many sizes: the usual ones are kept drawn, any other is drawn
    // from the SVG when first asked for.
    QList<QPixmap> keptIcon;
    for (std::size_t i = 0; i < KeptIconSides.size(); ++i)
        keptIcon.append(set.value(iconKey(int(i))));
    m_programIcon = QIcon(new ProgramIconEngine(keptIcon, [](QSize pixels) {
        SvgFileJob job{QStringLiteral("icon"), {}};
        job.drawings.push_back({Drawing::Icon, 0, pixels, 1.0});
        drawFile(job);
        return std::move(job.drawings.front().normal);
    }));
}

Skin::~Skin() = default;

const Skin::PictureSet &Skin::pictureSet(qreal devicePixelRatio) const
{
    const int key = ratioKey(devicePixelRatio);
    auto set = m_sets.find(key);
    if (set == m_sets.end()) {
        set = m_sets.insert(key, drawPictureSet(devicePixelRatio));
        for (auto picture = set->cbegin(); picture != set->cend(); ++picture)
            m_placeByKey.insert(picture->cacheKey(), picture.key());
    }
    return *set;
}

Skin::PictureSet Skin::drawPictureSet(qreal devicePixelRatio) const
{
    std::optional<SkinImages> images = m_cache->read(devicePixelRatio);
    if (!images) {
        images = drawImages(devicePixelRatio);
        m_cache->write(devicePixelRatio, *images);
    }
    // Pixmaps are made here, in the thread that shows them.
    PictureSet set;
    for (SkinImage &picture : *images)
        set.insert(picture.place, toPixmap(std::move(picture.image), picture.ratio));
    return set;
}

QPixmap Skin::atRatio(const QPixmap &pixmap, qreal devicePixelRatio) const
{
    const auto found = m_placeByKey.constFind(pixmap.cacheKey());
    if (pixmap.isNull() || found == m_placeByKey.cend())
        return pixmap;
    // Drawing the set of a new ratio records its pictures here too, which may move the entries.
    const auto place = *found;
    return pictureSet(devicePixelRatio).value(place, pixmap);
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
    if (glyphCode < 0 || glyphCode >= DateGlyphCount)
        return 0;
    return GlyphWidths[glyphCode];
}

QPixmap Skin::buttonFace(SkinButton button, ButtonFace face) const
{
    return pictureSet(m_devicePixelRatio).value(faceKey(button, face));
}

QPixmap Skin::picture(SkinPicture picture) const
{
    if (isStillPicture(picture))
        return stillPicture(picture);
    return pictureSet(m_devicePixelRatio).value(pictureKey(picture));
}

QPixmap Skin::stillPicture(SkinPicture picture) const
{
    if (const auto drawn = m_stillPictures.constFind(int(picture)); drawn != m_stillPictures.cend())
        return *drawn;
    const Art &art = pictureArt(picture);
    SvgFileJob job{QLatin1String(art.file), {}};
    job.drawings.push_back({Drawing::Picture, int(picture), art.size, 1.0, art.element});
    drawFile(job);
    const QPixmap drawn = toPixmap(std::move(job.drawings.front().normal), 1.0);
    m_stillPictures.insert(int(picture), drawn);
    return drawn;
}

QPixmap Skin::dateGlyph(int glyphCode) const
{
    if (glyphCode < 0 || glyphCode >= DateGlyphCount)
        return {};
    return pictureSet(m_devicePixelRatio).value(glyphKey(glyphCode));
}

QIcon Skin::programIcon() const
{
    return m_programIcon;
}
