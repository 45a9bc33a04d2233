#pragma once

#include "core/hide/animationrunner.h"
#include "ui/hide/animationcontext.h"
#include "ui/hide/animationpacer.h"

#include <QtGlobal>

class HideCanvas;

// Plays the seventeen hide-mode animations on the canvas hiddenImage. run() shows the canvas, plays
// the animation inside the caller with a local event loop at each wait, and when it is stopped wipes
// and hides the canvas again; the still picture (11) stays on show until clearArea().
class AnimationPlayer final : public AnimationRunner
{
    Q_DISABLE_COPY_MOVE(AnimationPlayer)
public:
    static constexpr int StillPicture = 11;

    AnimationPlayer(HideCanvas &canvas, AnimationContext context);

    bool run(int number) override;
    void requestStop() override;
    bool isRunning() const override { return m_running; }
    void clearArea() override;
    // F8's repaint: wipes what the running animation has drawn so far (it draws on).
    void wipe();

    // Frames and waits shown since the present or last run began.
    int presentCount() const { return m_pacer.presentCount(); }

private:
    HideCanvas &m_canvas;
    AnimationContext m_context;
    AnimationPacer m_pacer;
    bool m_running = false;
};
