#pragma once

#include "core/hide/animationshading.h"
#include "core/seams/randomsource.h"
#include "ui/hide/animationcontext.h"
#include "ui/hide/animationpacer.h"
#include "ui/hide/drawingsurface.h"
#include "ui/hide/palette.h"

#include <QColor>

// One run of one animation: the surface it draws on, its waits, what it takes from the window and
// the area's measures in twips (W, H, their integer halves, and the twips of one pixel).
class AnimationRun final
{
    Q_DISABLE_COPY_MOVE(AnimationRun)
public:
    AnimationRun(DrawingSurface &surface, AnimationPacer &pacer, const AnimationContext &context,
                 int starCount)
        : m_surface(surface), m_pacer(pacer), m_context(context), m_starCount(starCount)
    {
    }

    DrawingSurface &surface() { return m_surface; }
    const AnimationContext &context() const { return m_context; }
    // Elements of the star-like animations, 10..256.
    int starCount() const { return m_starCount; }

    int width() const { return m_surface.width(); }
    int height() const { return m_surface.height(); }
    int halfWidth() const { return width() / 2; }
    int halfHeight() const { return height() / 2; }
    double pixelX() const { return m_surface.twipsPerPixelX(); }
    double pixelY() const { return m_surface.twipsPerPixelY(); }

    // The keyword note's first content line, or the empty text.
    QString keyword(const QString &name) const
    {
        return m_context.readKeyword ? m_context.readKeyword(name) : QString();
    }

    // A fresh uniform number in [0, 1).
    double r() { return m_context.random.next(); }
    QColor randomPaletteColour() { return paletteColour(randomPaletteIndex(m_context.random)); }

    // False once the animation is to end.
    bool frame() { return m_pacer.frame(); }
    bool wait(int milliseconds) { return m_pacer.wait(milliseconds); }

private:
    DrawingSurface &m_surface;
    AnimationPacer &m_pacer;
    const AnimationContext &m_context;
    int m_starCount;
};
