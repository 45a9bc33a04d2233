/*
 * Runs one hide-mode animation at a time on the canvas's image, picked by number from a fixed
 * table of play functions. The chosen function runs inside run() and returns only once one of its
 * frames or waits reports a stop. Each present in between flushes the surface and sends only the
 * changed pixels to the canvas. Afterwards the still picture stays on show and run() returns true;
 * any other animation has its area blackened and the canvas hidden, and run() returns false.
 */
#include "ui/hide/animationplayer.h"

#include "core/hide/keywordnumbers.h"
#include "ui/hide/animationrun.h"
#include "ui/hide/drawingsurface.h"
#include "ui/hide/hidecanvas.h"
#include "ui/hide/orbitanimations.h"
#include "ui/hide/pictureanimations.h"
#include "ui/hide/staranimations.h"

#include <array>
#include <utility>

namespace {

using Animation = void (*)(AnimationRun &);

// The order gives the numbers: run(n) plays entry n - 1, so entry 10, showStillPicture, is number
// 11, StillPicture.
constexpr std::array<Animation, 17> Animations{
    playStarDrift,  playWarpStars,  playOrbitingArcs,   playRingTower,      playGalaxy,       playFunnel,
    playTargetZoom, playGridFloor,  playGrowingSeconds, playGrowingLetters, showStillPicture, playRipple,
    playWedgeHelix, playRadarSweep, playRingBurst,      playSparkBand,      playCellDissolve,
};

} // namespace

AnimationPlayer::AnimationPlayer(HideCanvas &canvas, AnimationContext context)
    : m_canvas(canvas), m_context(std::move(context)),
      m_pacer(m_context.pacing.framesPerSecond, m_context.pacing.waitScale)
{
}

bool AnimationPlayer::run(int number)
{
    // Refuses a second run while one is under way, such as one started from an event handled
    // inside a wait, and any number outside 1..17.
    if (m_running || number < 1 || number > static_cast<int>(Animations.size()))
        return false;
    m_running = true;
    m_canvas.resetImage();
    m_canvas.raise();
    m_canvas.show();

    const int starCount = starCountFromKeyword(
        m_context.readKeyword ? m_context.readKeyword(QStringLiteral("stars")) : QString());
    DrawingSurface surface(m_canvas.image(), m_canvas.twipsPerPixelX(), m_canvas.twipsPerPixelY());
    // Each frame and wait shows only what was drawn since the last; nothing when nothing was.
    m_pacer.start([this, &surface] {
        surface.flush();
        m_canvas.showChanged(surface.takeChanged());
    });
    AnimationRun animationRun(surface, m_pacer, m_context, starCount);
    Animations.at(static_cast<std::size_t>(number - 1))(animationRun);
    surface.flush();

    m_running = false;
    if (number == StillPicture) {
        m_canvas.update();
        return true;
    }
    clearArea();
    return false;
}

void AnimationPlayer::requestStop()
{
    m_pacer.requestStop();
}

void AnimationPlayer::clearArea()
{
    m_canvas.image().fill(Qt::black);
    m_canvas.hide();
}

void AnimationPlayer::wipe()
{
    // Events reach here only inside a wait, after the frame was flushed, so no painting is under way.
    if (!m_running)
        return;
    m_canvas.image().fill(Qt::black);
    m_canvas.update();
}
