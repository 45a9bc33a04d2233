/*
 * Draws the animations made of many separately moving stars, dots and cells, each looping while
 * run.frame() is true. Moving stars and dots are erased by redrawing them in black before they
 * move, so nothing else clears the surface between frames. Star and dot positions live in local
 * QLists sized by run.starCount(), and their gray levels come from helpers fed with the element's
 * speed or distance.
 */
#include "ui/hide/staranimations.h"

#include "ui/hide/animationrun.h"

#include <QList>

#include <cmath>
#include <numeric>
#include <utility>

namespace {

const QColor Black = paletteColour(0);

// The dissolve fills one cell a frame; this many cells go to the screen at each display refresh,
// so that a pass over the 10,000 cells takes under two seconds.
constexpr int CellsPerDisplayFrame = 100;

} // namespace

void playStarDrift(AnimationRun &run)
{
    struct Star
    {
        int x;
        int y;
        int speed;
    };
    DrawingSurface &surface = run.surface();
    const int width = run.width();
    // speed is 20 plus the whole part of 70 · r(); driftStarGray turns it into the gray, and the
    // star moves left by that many units each frame.
    const auto newSpeed = [&run] { return static_cast<int>(run.r() * 70) + 20; };
    const auto draw = [&surface](const Star &star) {
        surface.point(star.x, star.y, grayColour(driftStarGray(star.speed)));
    };

    QList<Star> stars(run.starCount());
    for (Star &star : stars) {
        star.x = static_cast<int>(width * run.r());
        star.y = static_cast<int>(run.height() * run.r());
        star.speed = newSpeed();
        draw(star);
    }
    while (run.frame()) {
        for (Star &star : stars) {
            surface.point(star.x, star.y, Black);
            star.x -= star.speed;
            // A star past the left edge wraps around by width and gets a new speed: width 1000, x
            // 10, speed 30 gives -20, then 980.
            if (star.x < 0) {
                star.x += width;
                star.speed = newSpeed();
            }
            draw(star);
        }
    }
}

void playWarpStars(AnimationRun &run)
{
    struct Star
    {
        double angle; // a whole number of radians
        double distance;
        double growth;
    };
    DrawingSurface &surface = run.surface();
    const int width = run.width();
    const int height = run.height();
    const int w2 = run.halfWidth();
    const int h2 = run.halfHeight();
    // reach is the half measure of the smaller side, the scale warpStarGray compares distance
    // against.
    const double reach = width < height ? w2 : h2;
    const auto offsetX = [](const Star &star) {
        return static_cast<int>(std::floor(star.distance * std::cos(star.angle)));
    };
    const auto offsetY = [](const Star &star) {
        return static_cast<int>(std::floor(star.distance * std::sin(star.angle)));
    };
    const auto draw = [&](const Star &star, const QColor &colour) {
        surface.point(offsetX(star) + w2, offsetY(star) + h2, colour);
    };
    const auto colourOf = [reach](const Star &star) {
        return grayColour(warpStarGray(star.distance, reach));
    };

    QList<Star> stars(run.starCount());
    for (Star &star : stars) {
        star.angle = static_cast<int>(run.r() * 360);
        // Initial distances are 20 plus a share of reach − 20; respawned stars use 60 plus the
        // whole part of 130 · r() instead.
        star.distance = 20 + static_cast<int>((reach - 20) * run.r());
        star.growth = 1.01 + run.r() * 0.09;
        draw(star, colourOf(star));
    }
    while (run.frame()) {
        for (Star &star : stars) {
            draw(star, Black);
            // Multiplying by growth makes each star speed up outward: with growth 1.05 a star at
            // 100 is near 163 after ten frames.
            star.distance *= star.growth;
            const int x = offsetX(star) + w2;
            const int y = offsetY(star) + h2;
            // A star on or past any edge gets a new angle, distance and growth at once and is
            // drawn there in the same frame.
            if (x <= 0 || x >= width || y <= 0 || y >= height) {
                star.angle = static_cast<int>(run.r() * 360);
                star.distance = static_cast<int>(run.r() * 130) + 60;
                star.growth = 1.01 + run.r() * 0.09;
            }
            draw(star, colourOf(star));
        }
    }
}

void playSparkBand(AnimationRun &run)
{
    struct Dot
    {
        int x;
        int y;
    };
    DrawingSurface &surface = run.surface();
    const int width = run.width();
    // dot.y is an offset inside the band, added to bandTop at each draw, so changing bandTop moves
    // every dot.
    int bandTop = static_cast<int>(run.height() * run.r());
    const auto draw = [&](const Dot &dot, const QColor &colour) {
        surface.ellipse(dot.x, dot.y + bandTop, run.pixelX(), colour);
    };

    QList<Dot> dots(run.starCount());
    for (Dot &dot : dots) {
        dot.x = static_cast<int>(width * run.r());
        dot.y = static_cast<int>(run.r() * 60);
    }
    int front = 0;
    int overshoots = 0;
    while (run.frame()) {
        front += 300;
        // front advances 300 per frame and, once past width, is pulled back 400, so it hovers near
        // the right edge: with width 1000, 300, 600, 900, 1200 → 800, 1100 → 700, 1000, 1300 →
        // 900; the tenth overshoot erases all dots, restarts at 100 and moves the band.
        if (front > width) {
            if (++overshoots == 10) {
                overshoots = 0;
                for (const Dot &dot : std::as_const(dots))
                    draw(dot, Black);
                front = 100;
                bandTop = static_cast<int>(run.height() * run.r());
            } else {
                front -= 400;
            }
        }
        for (Dot &dot : dots) {
            draw(dot, Black);
            // Only dots left of front get a new x and are redrawn in a gray of 106 plus the whole
            // part of 150 · r(); the rest stay erased.
            if (dot.x < front) {
                dot.x = static_cast<int>(run.r() * front);
                draw(dot, grayColour(static_cast<int>(run.r() * 150) + 106));
            }
        }
    }
}

void playCellDissolve(AnimationRun &run)
{
    constexpr int Cells = 10000;
    DrawingSurface &surface = run.surface();
    const int cellWidth = run.width() / 100;
    const int cellHeight = run.height() / 100;
    QList<int> order(Cells);
    int colour = 0;
    while (run.frame()) {
        // order is reset to 0..9999 and each slot swapped with the slot at int(r() · Cells),
        // giving a fresh order for each pass.
        std::iota(order.begin(), order.end(), 0);
        for (int i = 0; i < Cells; ++i)
            std::swap(order[i], order[static_cast<int>(run.r() * Cells)]);
        // A 500 ms pause separates the shuffle from painting the pass in the next colour.
        if (!run.wait(500))
            return;
        colour = nextDissolveColour(colour, run.context().random);
        for (int position = 0; position < Cells; ++position) {
            const int cell = order.at(position);
            // The area is a 100 by 100 grid: cell 1234 is column 34, row 12.
            const double x = cellWidth * (cell % 100);
            const double y = cellHeight * (cell / 100);
            // Each cell stops one pixelX and one pixelY short of its right and bottom edges, so
            // neighbouring cells do not overlap.
            surface.filledBox(x, y, x + cellWidth - run.pixelX(), y + cellHeight - run.pixelY(),
                              paletteColour(colour));
            // && short-circuits, so frame() is called only after every hundredth cell, and a stop
            // ends the pass there.
            if ((position + 1) % CellsPerDisplayFrame == 0 && !run.frame())
                return;
        }
    }
}
