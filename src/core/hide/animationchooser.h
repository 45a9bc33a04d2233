#pragma once

class RandomSource;

// Which hide-mode animation comes next. By default only the first eleven come at random and never
// the same one twice in a row; the keyword note "ani" can open the draw to all seventeen (0) or force
// one animation for the first choice after a hide (1..17); F7 asks for the one after the current.
class AnimationChooser final
{
public:
    static constexpr int AnimationCount = 17;
    static constexpr int DefaultRandomCount = 11;
    static constexpr int NoAnimation = 100; // chosen when the hide animation setting is off

    // -1 none, 0 any of the seventeen at random, 1..17 that animation once.
    void setForcedAnimation(int forced) { m_forced = forced; }
    void requestCycle() { m_cycleNext = true; }

    int chooseNext(RandomSource &random, bool animationEnabled);

    int forcedAnimation() const { return m_forced; }
    bool cycleRequested() const { return m_cycleNext; }
    int currentAnimation() const { return m_current; }

private:
    int m_forced = -1;
    bool m_cycleNext = false;
    int m_current = 0;
};
