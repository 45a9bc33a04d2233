#pragma once

// What the hide-mode driver needs of whatever plays the animations. run() plays inside the caller
// and returns only when the animation has been stopped (events are handled meanwhile), except for
// the still picture, which stays on show with no frame loop.
class AnimationRunner
{
public:
    virtual ~AnimationRunner() = default;

    // Plays animation 1..17; true when it left a still picture on show.
    virtual bool run(int number) = 0;
    // The running animation ends after its current frame.
    virtual void requestStop() = 0;
    virtual bool isRunning() const = 0;
    // Takes away whatever the drawing area still shows (the still picture).
    virtual void clearArea() = 0;
};
