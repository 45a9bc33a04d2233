/*
 * Checks the skin's drawn artwork without showing any window. Button faces are tested at 1x and 2x
 * for the logical size and ratio asked for, and lit faces must be lighter and sunk faces darker
 * than normal ones. Each picture and date glyph must have its stated size, and no date glyph may
 * repeat another. The program icon must render at several sizes, and once it is kept in a cache
 * directory it must match the SVG pixel for pixel. Pixmaps are compared through their images and
 * through the mean gray of their opaque pixels.
 */
#include "ui/skin/skin.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Mean brightness of the covered pixels, so that faces can be compared as lighter or darker.
double meanBrightness(const QPixmap &pixmap)
{
    // Converted so that pixel() and qAlpha read the alpha channel the same way, whatever format
    // the pixmap had.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    qint64 covered = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Mostly transparent pixels are skipped so the background does not pull the mean down.
            // For example, 100 opaque pixels of gray 200 among 300 transparent ones give 200, not
            // 50.
            if (qAlpha(pixel) < 128)
                continue;
            sum += qGray(pixel);
            ++covered;
        }
    }
    // A fully transparent pixmap gives 0 instead of dividing by zero.
    return covered ? sum / double(covered) : 0;
}

bool sameImage(const QPixmap &a, const QPixmap &b)
{
    // Compares through QImage, whose equality checks the pixels, so two separately drawn pixmaps
    // can match.
    return a.toImage() == b.toImage();
}

void checkSize(const QPixmap &pixmap, QSize logicalSize, qreal ratio)
{
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    // The device-independent size is the pixel size divided by the ratio. A 90x30 face at 2x is
    // 180x60 pixels.
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), logicalSize);
}

} // namespace

class SkinArtworkTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buttonFaces_data();
    void buttonFaces();
    void pictures_data();
    void pictures();
    void dateGlyphs_data();
    void dateGlyphs();
    void programIcon();
    void programIconKeptSizesAreTheDrawing();
};

void SkinArtworkTest::buttonFaces_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
}

void SkinArtworkTest::buttonFaces()
{
    QFETCH(qreal, ratio);
    const Skin skin(ratio);
    // Walks every button by casting each int from 0 up to SkinButtonCount, so the enumerators must
    // run 0 to SkinButtonCount - 1 with no gaps.
    for (int b = 0; b < SkinButtonCount; ++b) {
        const auto button = SkinButton(b);
        const QPixmap normal = skin.buttonFace(button, ButtonFace::Normal);
        const QPixmap lit = skin.buttonFace(button, ButtonFace::Lit);
        const QPixmap sunk = skin.buttonFace(button, ButtonFace::Sunk);
        for (const QPixmap &face : {normal, lit, sunk})
            checkSize(face, Skin::buttonSize(button), ratio);
        QVERIFY2(!sameImage(lit, normal), qPrintable(QStringLiteral("button %1").arg(b)));
        QVERIFY2(!sameImage(sunk, normal) && !sameImage(sunk, lit),
                 qPrintable(QStringLiteral("button %1").arg(b)));
        // Lit must be brighter than normal and sunk darker, so each face differs from the others
        // in the intended direction, not merely in some way.
        QVERIFY2(meanBrightness(lit) > meanBrightness(normal),
                 qPrintable(QStringLiteral("button %1").arg(b)));
        QVERIFY2(meanBrightness(sunk) < meanBrightness(normal),
                 qPrintable(QStringLiteral("button %1").arg(b)));
    }
}

void SkinArtworkTest::pictures_data()
{
    // Reuses the 1x and 2x rows.
    buttonFaces_data();
}

void SkinArtworkTest::pictures()
{
    QFETCH(qreal, ratio);
    const Skin skin(ratio);
    for (int p = 0; p < SkinPictureCount; ++p) {
        const auto picture = SkinPicture(p);
        const QPixmap pixmap = skin.picture(picture);
        QVERIFY2(!pixmap.isNull(), qPrintable(QStringLiteral("picture %1").arg(p)));
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), Skin::pictureSize(picture));
    }
    // Pictures drawn from one shared source must still each show their own part of it.
    QVERIFY(!sameImage(skin.picture(SkinPicture::CaptionLock), skin.picture(SkinPicture::CaptionSearch)));
    QVERIFY(!sameImage(skin.picture(SkinPicture::CaptionSound),
                       skin.picture(SkinPicture::CaptionSoundDirectory)));
    QVERIFY(!sameImage(skin.picture(SkinPicture::StillPicture), skin.picture(SkinPicture::StillPicture2)));
}

void SkinArtworkTest::dateGlyphs_data()
{
    buttonFaces_data();
}

void SkinArtworkTest::dateGlyphs()
{
    QFETCH(qreal, ratio);
    const Skin skin(ratio);
    // Logical widths indexed by glyph code. Code 12 has a width but no image.
    const int widths[] = {11, 8, 11, 11, 11, 10, 11, 10, 11, 11, 7, 10, 7};
    QList<QImage> seen;
    for (int code = 0; code < Skin::DateGlyphCount; ++code) {
        QCOMPARE(Skin::dateGlyphWidth(code), widths[code]);
        const QPixmap glyph = skin.dateGlyph(code);
        // This code must have no image, so it is left out of the size check and of the repeat
        // check.
        if (code == 12) {
            QVERIFY(glyph.isNull());
            continue;
        }
        checkSize(glyph, {widths[code], Skin::DateGlyphHeight}, ratio);
        // Each glyph is checked against every earlier one, which catches two codes cut from the
        // same part of the source.
        QVERIFY2(!seen.contains(glyph.toImage()),
                 qPrintable(QStringLiteral("glyph %1 repeats another").arg(code)));
        seen.append(glyph.toImage());
    }
    // Codes outside the range 0 to DateGlyphCount - 1 report width 0 and give a null pixmap.
    QCOMPARE(Skin::dateGlyphWidth(-1), 0);
    QCOMPARE(Skin::dateGlyphWidth(Skin::DateGlyphCount), 0);
    QVERIFY(skin.dateGlyph(Skin::DateGlyphCount).isNull());
}

void SkinArtworkTest::programIcon()
{
    const QIcon icon = Skin(1.0).programIcon();
    QVERIFY(!icon.isNull());
    // Includes 22 and 256, which are not among the kept sizes. The opaque centre shows that the
    // icon is drawn at every size.
    for (const int side : {16, 22, 48, 256}) {
        const QImage image = icon.pixmap(QSize(side, side)).toImage();
        QCOMPARE(image.size(), QSize(side, side));
        // The emblem's centre is drawn, not left transparent.
        QVERIFY(qAlpha(image.pixel(side / 2, side / 2)) > 0);
    }
}

// The sizes a window manager is offered are kept with the skin's pictures; they and any other size
// are the SVG's own drawing, pixel for pixel.
void SkinArtworkTest::programIconKeptSizesAreTheDrawing()
{
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    const QIcon svg(QStringLiteral(":/assets/icon.svg"));
    // The first skin draws the icon and writes it into the empty cache directory.
    const QImage drawn = Skin(1.0, cache.path()).programIcon().pixmap(QSize(32, 32)).toImage();
    const QIcon kept = Skin(1.0, cache.path()).programIcon(); // read back from the cache
    // Exactly these four sizes are kept, in this order.
    QCOMPARE(kept.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}, {128, 128}}));
    QCOMPARE(drawn, kept.pixmap(QSize(32, 32)).toImage());
    // The sizes 22 and 200 are not kept, so these must also come out the same as rendering the SVG
    // directly.
    for (const int side : {16, 32, 64, 128, 22, 200}) {
        const QImage shown = kept.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown, svg.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32));
    }
}

QTEST_MAIN(SkinArtworkTest)
#include "tst_skinartwork.moc"
