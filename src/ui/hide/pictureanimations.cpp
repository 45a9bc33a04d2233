/*
 * Draws the line, text and picture animations on an AnimationRun's surface. The looping ones
 * return as soon as run.frame() or run.wait() reports false; showStillPicture draws once and
 * returns. Sizes, offsets and growth steps come from the animationsteps helpers, while this code
 * does the drawing, erasing and timing. The text animations share drawCentred, which measures in
 * whatever font was set last, so setFont must come before it.
 */
#include "ui/hide/pictureanimations.h"

#include "core/hide/animationsteps.h"
#include "core/seams/clock.h"
#include "ui/hide/animationrun.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

const QColor Black = paletteColour(0);
const QString TextFace = QStringLiteral("arial");

// Draws `text` centred in the area in the present font.
void drawCentred(AnimationRun &run, const QString &text, const QColor &colour)
{
    const QSizeF size = run.surface().textSize(text);
    // Positions are floored, so a leftover fraction moves the text slightly left or up rather than
    // onto a fractional position.
    run.surface().text(std::floor((run.width() - size.width()) / 2),
                       std::floor((run.height() - size.height()) / 2), text, colour);
}

// The picture of the target zoom: the one the keyword note "bitmap2" names, or the emblem when it
// names none or one that does not load. Scaled once to the largest size it is shown at.
QImage targetPicture(AnimationRun &run, int smallerSide)
{
    QImage picture;
    const QString file = run.keyword(QStringLiteral("bitmap2"));
    if (file.isEmpty() || !picture.load(file))
        picture = run.context().emblem.toImage();
    // When the emblem is null too, the null image is returned unscaled.
    if (picture.isNull())
        return picture;
    // The size is smallerSide converted by pixelX and pixelY; expandedTo keeps it at least 1 by 1
    // so scaled() never gets an empty size, and with the aspect ratio ignored the picture is
    // stretched to that box.
    const QSize largest(static_cast<int>(smallerSide / run.pixelX()),
                        static_cast<int>(smallerSide / run.pixelY()));
    return picture.scaled(largest.expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The letters of the growing text: its first 32 characters, or the program's byline.
QStringList growingTextLetters(const QString &keywordText)
{
    const QString text = keywordText.isEmpty()
                             ? QCoreApplication::translate("PictureAnimations", "Quillbox by Ivo Marsh")
                             : keywordText;
    QStringList letters;
    // toUcs4 walks code points, so a character outside the Basic Multilingual Plane counts as one
    // letter, not two UTF-16 halves.
    for (const char32_t letter : text.toUcs4()) {
        if (letters.size() == 32)
            break;
        letters.append(QString::fromUcs4(&letter, 1));
    }
    return letters;
}

} // namespace

void playTargetZoom(AnimationRun &run)
{
    DrawingSurface &surface = run.surface();
    const int width = run.width();
    const int height = run.height();
    // When halfWidth exceeds halfHeight the height is the smaller side, otherwise the width: an
    // area 1200 by 900 with half measures 600 and 450 gives 900, and step 90.
    const int smallerSide = run.halfWidth() > run.halfHeight() ? height : width;
    const int step = smallerSide / 10;
    const QImage picture = targetPicture(run, smallerSide);
    // The picture shrinks through these sizes in order; each pass of the outer loop starts them
    // over at a new target.
    const QList<int> sizes = targetZoomSizes(smallerSide);

    // The first target is 400 plus a share of width − 800 on each axis, kept as a fraction; later
    // targets are truncated to whole units.
    QPointF target(400 + (width - 800) * run.r(), 400 + (height - 800) * run.r());
    // The picture first covers the whole area; each move shows black where it was.
    QRectF shown(0, 0, width, height);
    surface.picture(picture, shown);
    // Each placement blacks out the previous rectangle before drawing the new one, and returns
    // run.wait's result so a stop ends the whole animation.
    const auto place = [&](int size) {
        surface.filledBox(shown.left(), shown.top(), shown.right(), shown.bottom(), Black);
        shown = QRectF(targetPictureRect(target, size, width, height));
        surface.picture(picture, shown);
        return run.wait(20);
    };

    for (;;) {
        for (const int size : sizes) {
            if (!place(size))
                return;
        }
        // The target is reached: a crosshair grows out of it in ten steps, then blinks off, on, off.
        const double x = target.x();
        const double y = target.y();
        const int colour = randomPaletteIndex(run.context().random);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        const auto drawCross = [&](const QColor &crossColour) {
            surface.line(x1, y, x2, y, crossColour);
            surface.line(x, y1, x, y2, crossColour);
        };
        int reach = 50;
        // reach starts at 50 and grows by step after each draw: with step 90 the arms reach 50,
        // 140, ... 860, each end clamped to the area's edges.
        for (int i = 0; i < 10; ++i) {
            x1 = std::max(x - reach, 0.0);
            y1 = std::max(y - reach, 0.0);
            x2 = std::min(x + reach, static_cast<double>(width));
            y2 = std::min(y + reach, static_cast<double>(height));
            reach += step;
            drawCross(paletteColour(colour));
            if (!run.wait(20))
                return;
        }
        for (int u = 0; u < 3; ++u) {
            // colour * (u % 2) is index 0 on the even passes and the chosen index on the odd one.
            drawCross(paletteColour(colour * (u % 2)));
            if (!run.wait(100))
                return;
        }
        // r() below 0.5 adds a 900 ms hold before the next target, otherwise none.
        if (!run.wait(run.r() < 0.5 ? 900 : 0))
            return;
        target = QPointF(400 + static_cast<int>((width - 800) * run.r()),
                         400 + static_cast<int>((height - 800) * run.r()));
        // The picture is put at the full smallerSide size around the new target, and the for loop
        // then shrinks it again from the first size.
        if (!place(smallerSide))
            return;
    }
}

void playGridFloor(AnimationRun &run)
{
    DrawingSurface &surface = run.surface();
    const int width = run.width();
    const int h2 = run.halfHeight();
    QList<int> offsets = gridCrossOffsets(h2);
    QList<QLine> fan;
    // The eleven fan lines, s from -5 to 5, are computed once and redrawn each frame but never
    // erased.
    for (int s = -5; s <= 5; ++s)
        fan.append(gridFanLine(s, width, run.height()));

    int count = 0;
    QColor colour = Black;
    while (run.frame()) {
        // count runs 1 to 29 and then 0, so a new colour is picked on frames 1, 31, 61 and so on,
        // once every 30 frames.
        count = (count + 1) % 30;
        if (count == 1)
            colour = run.randomPaletteColour();
        for (const int offset : std::as_const(offsets))
            surface.line(0, h2 + offset, width, h2 + offset, colour);
        for (const QLine &line : std::as_const(fan))
            surface.line(line.x1(), line.y1(), line.x2(), line.y2(), colour);
        if (!run.wait(160))
            return;
        // Only the horizontal lines are erased, each at its old offset before nextGridOffset moves
        // it, so the next frame draws them in their new places.
        for (int &offset : offsets) {
            surface.line(0, h2 + offset, width, h2 + offset, Black);
            offset = nextGridOffset(offset, h2);
        }
    }
}

void playGrowingSeconds(AnimationRun &run)
{
    DrawingSurface &surface = run.surface();
    const Clock &clock = run.context().clock;
    // Reads the clock afresh on each call; the hold loop below polls it until the second changes.
    const auto second = [&clock] { return clock.now().time().second(); };
    surface.setFont(TextFace, 8);
    QColor colour = paletteColour(15);
    int size = 8;
    int shown = second();
    while (run.frame()) {
        const QSizeF extent = surface.textSize(QString::number(shown));
        // Growth stops at whichever limit comes first: text height within 700 of the area's
        // height, width within 1000 of its width, or size past SecondsSizeLimit.
        if (extent.height() >= run.height() - 700 || extent.width() >= run.width() - 1000 ||
            size > SecondsSizeLimit) {
            // Full grown: hold it until the next second; the colour changes every ten seconds.
            while (second() == shown) {
                if (!run.frame())
                    return;
            }
            // A held second ending in 9 means the next one begins a new ten-second group, so the
            // colour changes there.
            if (shown % 10 == 9)
                colour = run.randomPaletteColour();
            // The clock is read again rather than adding one, so the number follows the real
            // second.
            shown = second();
            surface.setFont(TextFace, 8);
            size = 8;
            continue;
        }
        // Each growth step sets the new size, repaints and draws the number centred, then waits 9
        // ms before grownTextSize gives the next size.
        surface.setFont(TextFace, size);
        surface.repaint();
        drawCentred(run, QString::number(shown), colour);
        if (!run.wait(9))
            return;
        size = grownTextSize(size, SecondsGrowth);
    }
}

void playGrowingLetters(AnimationRun &run)
{
    DrawingSurface &surface = run.surface();
    const QStringList letters = growingTextLetters(run.keyword(QStringLiteral("text")));
    const QString whole = letters.join(QString());
    surface.setFont(TextFace, 8);
    QColor colour = paletteColour(15);
    int size = 8;
    qsizetype position = 1; // 1.. a letter, 0 the whole text
    QString piece = letters.first();
    while (run.frame()) {
        const QSizeF extent = surface.textSize(piece);
        if (extent.width() >= run.width() - 1000 || size > LettersSizeLimit ||
            extent.height() >= run.height() - 700) {
            // Full grown: hold it, then the next letter; after the whole text hold longer.
            drawCentred(run, piece, colour);
            // 20 * 35 is a 700 ms hold for each full-grown piece.
            if (!run.wait(20 * 35))
                return;
            // With n letters position runs 1, 2, ... n, then 0 for the whole text, then 1 again:
            // for n = 3, 3 + 1 > 3 gives 0, and 0 + 1 gives 1.
            position = position + 1 > letters.size() ? 0 : position + 1;
            // position 1 only comes back after the whole text was held, so the extra 2100 ms wait
            // and the new colour happen once per round.
            if (position == 1) {
                if (!run.wait(30 * 70))
                    return;
                colour = run.randomPaletteColour();
            }
            piece = position == 0 ? whole : letters.at(position - 1);
            surface.setFont(TextFace, 8);
            size = 8;
            continue;
        }
        surface.setFont(TextFace, size);
        surface.repaint();
        drawCentred(run, piece, colour);
        if (!run.wait(9))
            return;
        size = grownTextSize(size, LettersGrowth);
    }
}

void showStillPicture(AnimationRun &run)
{
    QImage picture;
    // The keyword note "bitmap" comes first; without one the context's stillPicture is used, and
    // stillPicture2 only when that is null.
    const QString file = run.keyword(QStringLiteral("bitmap"));
    if (!file.isEmpty()) {
        // A picture that does not load leaves the area black.
        picture.load(file);
    } else {
        const AnimationContext &context = run.context();
        const QPixmap first = context.stillPicture();
        picture = (first.isNull() ? context.stillPicture2() : first).toImage();
    }
    // The picture is drawn once into a rectangle covering the whole area, with no wait after it.
    run.surface().picture(picture, QRectF(0, 0, run.width(), run.height()));
}
