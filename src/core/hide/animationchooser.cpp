#include "core/hide/animationchooser.h"

#include "core/seams/randomsource.h"

int AnimationChooser::chooseNext(RandomSource &random, bool animationEnabled)
{
    const int pool = m_forced == 0 ? AnimationCount : DefaultRandomCount;
    // One draw over the pool without the current animation, shifted past it: the same spread as
    // drawing again until it differs, and it always ends, whatever the generator answers.
    const bool excludeCurrent = m_current >= 1 && m_current <= pool;
    const int choices = excludeCurrent ? pool - 1 : pool;
    int number = 1 + static_cast<int>(random.next() * choices);
    if (excludeCurrent && number >= m_current)
        ++number;

    if (m_cycleNext) {
        m_cycleNext = false;
        number = m_current + 1 > AnimationCount ? 1 : m_current + 1;
    }
    if (!animationEnabled) {
        number = NoAnimation;
    } else if (m_forced > 0) {
        number = m_forced;
        m_forced = -1;
    }
    m_current = number;
    return number;
}
