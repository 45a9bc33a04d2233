/*
 * Plays the ellipse-based hide animations. The three orbit variants share playOrbits, which keeps
 * starCount short arcs on flattened ellipses about the vertical centre line. Each frame it erases
 * every arc in black, moves it on and redraws it in the gray of its new phase. The funnel, ripple,
 * wedge helix, radar sweep and ring burst keep their own state, and all but the ripple erase by
 * drawing the last shape again in black. Each loops until a frame or wait returns false.
 */
#include "ui/hide/orbitanimations.h"

#include "core/hide/animationsteps.h"
#include "ui/hide/animationrun.h"

#include <QList>

#include <array>
#include <cmath>

namespace {

const QColor Black = paletteColour(0);

// A phase counts tenths of a radian; past 60 it starts again at 0, so every angle stays below 2 pi.
int nextPhase(int phase, int step)
{
    phase += step;
    // The int phase is compared with 60.8, so 61 and above reset: 60 + 1 and 59 + 2 both give 0,
    // and the largest end angle, (60 + 1) / 10 = 6.1, stays below 2 pi.
    return phase > 60.8 ? 0 : phase;
}

enum class OrbitKind
{
    OrbitingArcs,
    RingTower,
    Galaxy,
};

struct OrbitArc
{
    int y;
    int phase;
    int radius;
};

int ringTowerRadius(AnimationRun &run, int y)
{
    // below is 1 at the top edge and 0 at the bottom, so rings spread widest near the top: on a
    // 6000-twip area, a ring at y 3000 gets 300 plus up to a quarter of the half width.
    const double below = static_cast<double>(run.height() - y) / run.height();
    return 300 + static_cast<int>(below * below * run.halfWidth() * run.r());
}

int ringTowerHeight(AnimationRun &run)
{
    return 750 + static_cast<int>((run.height() - 900) * run.r());
}

OrbitArc newOrbitArc(AnimationRun &run, OrbitKind kind)
{
    OrbitArc arc{};
    switch (kind) {
    case OrbitKind::OrbitingArcs:
        arc.y = 1000 + static_cast<int>((run.height() - 1500) * run.r());
        arc.phase = static_cast<int>(run.r() * 61);
        arc.radius = static_cast<int>(run.r() * 1200) + 600;
        break;
    case OrbitKind::RingTower:
        arc.y = ringTowerHeight(run);
        arc.phase = static_cast<int>(run.r() * 61);
        arc.radius = ringTowerRadius(run, arc.y);
        break;
    case OrbitKind::Galaxy:
        // Half of the galaxy's arcs circle the middle line with radii up to the half width, the
        // square root pushing them outwards; the rest scatter over the whole height with radii of
        // 100..199.
        if (run.r() < 0.5) {
            arc.y = run.halfHeight() - 100;
            arc.radius = static_cast<int>(run.halfWidth() * std::sqrt(run.r()));
        } else {
            arc.y = static_cast<int>(run.height() * run.r());
            arc.radius = static_cast<int>(run.r() * 100) + 100;
        }
        arc.phase = static_cast<int>(run.r() * 61);
        break;
    }
    return arc;
}

// An arc changes its orbit when it passes the back of its ellipse, where it is dimmest.
void moveToNewOrbit(AnimationRun &run, OrbitKind kind, OrbitArc &arc)
{
    if (kind == OrbitKind::OrbitingArcs) {
        arc.y = 750 + static_cast<int>((run.height() - 1500) * run.r());
    } else if (kind == OrbitKind::RingTower) {
        arc.y = ringTowerHeight(run);
        arc.radius = ringTowerRadius(run, arc.y);
    }
}

void playOrbits(AnimationRun &run, OrbitKind kind)
{
    DrawingSurface &surface = run.surface();
    const auto draw = [&](const OrbitArc &arc, const QColor &colour) {
        // One tenth of a radian of a flattened ellipse, 0.3 as high as it is wide, centred on the
        // middle line.
        surface.arc(run.halfWidth(), arc.y, arc.radius, colour, 0.3, arc.phase / 10.0,
                    (arc.phase + 1) / 10.0);
    };
    QList<OrbitArc> arcs;
    arcs.reserve(run.starCount());
    for (int i = 0; i < run.starCount(); ++i)
        arcs.append(newOrbitArc(run, kind));
    while (run.frame()) {
        for (OrbitArc &arc : arcs) {
            draw(arc, Black);
            // Each arc steps 1 or 2 tenths per frame at random, so the arcs drift apart in phase.
            arc.phase = nextPhase(arc.phase, 1 + static_cast<int>(run.r() * 2));
            const int gray = phaseGray(arc.phase);
            // An arc stepping by two can jump from 13 to 15 and keep its orbit for at least one
            // more lap.
            if (arc.phase == 14)
                moveToNewOrbit(run, kind, arc);
            draw(arc, grayColour(gray));
        }
    }
}

} // namespace

void playOrbitingArcs(AnimationRun &run)
{
    playOrbits(run, OrbitKind::OrbitingArcs);
}

void playRingTower(AnimationRun &run)
{
    playOrbits(run, OrbitKind::RingTower);
}

void playGalaxy(AnimationRun &run)
{
    playOrbits(run, OrbitKind::Galaxy);
}

void playFunnel(AnimationRun &run)
{
    struct Ring
    {
        double size;  // 1 at the top, 0 at the bottom point
        double depth; // 0 at the top, 1 at the bottom
    };
    constexpr int RingCount = 10;
    DrawingSurface &surface = run.surface();
    // Depth is 1 - size^0.3: size 0.5 lies at depth about 0.19 and size 0.1 at about 0.5, so large
    // rings bunch near the top and the point sits at depth 1.
    const auto ringAt = [](double size) { return Ring{size, 1 - std::pow(size, 0.3)}; };
    const auto draw = [&](const Ring &ring, const QColor &colour) {
        // Starting at 0.01 with no end draws nearly the whole outline, with no radius lines.
        surface.arc(run.halfWidth(), 1000 + (run.height() - 200) * ring.depth, run.halfWidth() * ring.size,
                    colour, 0.2, 0.01);
    };

    std::array<Ring, RingCount> rings{};
    for (int i = 0; i < RingCount; ++i)
        rings.at(static_cast<std::size_t>(i)) = ringAt(1 - (i + 1) / 10.0);
    std::array<Ring, RingCount> previous = rings;
    const double r = run.r();
    // Cubing skews the pause towards short ones: r 0.5 gives 11 ms, and the longest is 89 ms.
    const int delay = static_cast<int>(r * r * r * 90);
    bool first = true;
    while (run.frame()) {
        for (std::size_t i = 0; i < rings.size(); ++i) {
            if (!first)
                draw(previous.at(i), Black);
            draw(rings.at(i), grayColour(static_cast<int>(255 * std::pow(rings.at(i).depth, 0.3))));
        }
        first = false;
        if (!run.wait(delay))
            return;
        previous = rings;
        for (Ring &ring : rings) {
            const double size = ring.size - 0.01;
            ring = ringAt(size < 0 ? 1 : size);
        }
    }
}

void playRipple(AnimationRun &run)
{
    constexpr std::size_t RingCount = 60;
    DrawingSurface &surface = run.surface();
    const int w2 = run.halfWidth();
    std::array<double, RingCount> radius{};
    std::array<int, RingCount> gray{};
    radius.back() = w2 + 10;
    while (run.frame()) {
        // A new wave once the innermost ring has passed the half width.
        if (radius.back() > w2) {
            // Rings are never erased one by one; this wipe clears the last wave.
            surface.repaint();
            radius.front() = 1;
            gray.front() = 255;
            for (std::size_t i = 1; i < RingCount; ++i) {
                // Each ring starts one pixel inside the last, so all but the first start at or
                // below zero and appear in turn as the rings grow four pixels a frame.
                radius.at(i) = radius.at(i - 1) - run.pixelX();
                // Inner rings are darker: ring 1 gets 58 x 255 / 60 = 246 and ring 59 gets 0.
                gray.at(i) = static_cast<int>((RingCount - 1 - i) * 255 / RingCount);
            }
        }
        // Each ring's centre sits 2 twips above the one before, the first a quarter of its radius
        // below the middle, so the wave sinks as it spreads.
        double dy = 0.25 * radius.front();
        for (std::size_t i = 0; i < RingCount; ++i) {
            if (radius.at(i) > 0) {
                if (radius.at(i) > w2)
                    gray.at(i) = 0;
                if (radius.at(i) < w2 + 200)
                    surface.ellipse(w2, run.halfHeight() + dy, radius.at(i), grayColour(gray.at(i)), 0.3);
            }
            dy -= 2;
        }
        for (double &ring : radius)
            ring += 4 * run.pixelX();
    }
}

void playWedgeHelix(AnimationRun &run)
{
    struct Level
    {
        int y;
        int phase;
    };
    DrawingSurface &surface = run.surface();
    const auto wedge = [&](int y, int phase, const QColor &colour) {
        // Two negative angles make a pie wedge 0.06 radians wide.
        surface.arc(run.halfWidth(), y, 1800, colour, 0.3, -phase / 10.0, -(phase + 0.6) / 10.0);
    };
    // Adds 31 tenths, about half a turn: phase 40 gives 71 % 62 = 9.
    const auto opposite = [](int phase) { return (31 + phase) % 62; };

    const int levelCount = helixLevelCount(run.height());
    QList<Level> levels;
    for (int i = 1; i <= levelCount; ++i)
        levels.append(Level{helixLevelY(i, levelCount, run.height()), (2 * i) % 61});
    while (run.frame()) {
        for (Level &level : levels) {
            wedge(level.y, level.phase, Black);
            wedge(level.y, opposite(level.phase), Black);
            level.phase = nextPhase(level.phase, 1);
            wedge(level.y, level.phase, grayColour(phaseGray(level.phase)));
            wedge(level.y, opposite(level.phase), grayColour(trailingWedgeGray(opposite(level.phase))));
        }
    }
}

void playRadarSweep(AnimationRun &run)
{
    // Angles in tenths of a radian; the further ahead a wedge runs, the wider and brighter it is.
    struct Wedge
    {
        int k;
        double now;
        double next;
    };
    DrawingSurface &surface = run.surface();
    const int w2 = run.halfWidth();
    const int h2 = run.halfHeight();
    const int reach = h2 > w2 ? w2 : h2;
    const auto draw = [&](const Wedge &wedge, const QColor &colour) {
        // A wedge spans 0.1 + k / 20 tenths of a radian: 0.15 for k 1 and 0.6 for k 10.
        surface.arc(w2, h2, reach, colour, 1.0, -wedge.now / 10, -(wedge.now + 0.1 + wedge.k / 20.0) / 10);
    };
    QList<Wedge> wedges;
    for (int k = 1; k <= 10; ++k)
        wedges.append(Wedge{k, k - 0.9, k - 0.9 + 0.5});
    while (run.frame()) {
        for (const Wedge &wedge : std::as_const(wedges))
            draw(wedge, Black);
        for (Wedge &wedge : wedges) {
            wedge.now = wedge.next;
            draw(wedge, grayColour(5 + 25 * wedge.k));
        }
        if (!run.wait(5))
            return;
        for (Wedge &wedge : wedges) {
            wedge.next += 1;
            if (wedge.next > 62.2)
                wedge.next = 0.1;
        }
    }
}

void playRingBurst(AnimationRun &run)
{
    DrawingSurface &surface = run.surface();
    const int w2 = run.halfWidth();
    const int h2 = run.halfHeight();
    const int reach = w2 > h2 ? h2 : w2;
    const auto ring = [&](int radius, const QColor &colour) { surface.ellipse(w2, h2, radius, colour); };
    const auto arc = [&](int phase, const QColor &colour) {
        surface.arc(w2, h2, 1000, colour, 1.0, phase / 10.0, (phase + 0.5) / 10.0);
    };

    surface.setLineWidth(3);
    RingGrowth growth;
    int phase = 16;
    QColor ringColour = run.randomPaletteColour();
    QColor arcColour = run.randomPaletteColour();
    while (run.frame()) {
        // Until the ring reaches the smaller half size, each step waits 30 ms, erases the ring and
        // draws it grown.
        if (!ringReachedEdge(growth.radius, reach)) {
            if (!run.wait(30))
                return;
            const RingGrowth grown = grownRing(growth);
            ring(growth.radius, Black);
            ring(grown.radius, ringColour);
            growth = grown;
            continue;
        }
        // After that, a short arc of radius 1000 goes round, shown for 5 ms and then erased.
        arc(phase, arcColour);
        const int drawn = phase++;
        if (!run.wait(5))
            return;
        arc(drawn, Black);
        if (phase > 61)
            phase = 0;
        // Phases run 0..61, so back at 16 the arc has made one lap: it pauses, erases the ring and
        // starts again with new colours.
        if (phase == 16) {
            if (!run.wait(250))
                return;
            ring(growth.radius, Black);
            growth = RingGrowth{};
            arcColour = run.randomPaletteColour();
            ringColour = run.randomPaletteColour();
        }
    }
}
