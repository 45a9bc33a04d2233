#include "core/datestrip/randomframe.h"

#include "core/seams/randomsource.h"

#include <algorithm>

namespace {

// The draws are taken in single precision, as the strip has always done; a double just below 1
// rounds up to 1.0f, which must still give the last code and not one past it.
int randomGlyphCode(RandomSource &random)
{
    const auto draw = float(random.next());
    return std::clamp(int(draw * float(DateGlyphCodes)), 0, DateGlyphCodes - 1);
}

constexpr float RedrawChance = 0.2f;

} // namespace

RandomFrame drawRandomFrame(RandomSource &random, bool forced)
{
    RandomFrame result;
    const auto chance = float(random.next());
    for (int &code : result.frame)
        code = randomGlyphCode(random);
    result.redraw = forced || chance <= RedrawChance;
    return result;
}
