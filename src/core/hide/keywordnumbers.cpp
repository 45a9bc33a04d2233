/*
 * Turns the text of the "ani" and "stars" keyword notes into numbers. Both go through integerPart,
 * which floors, so "3.9" gives 3 and "-0.5" gives -1, an out-of-range "ani".
 */
#include "core/hide/keywordnumbers.h"

#include <cmath>
#include <optional>

namespace {

std::optional<double> integerPart(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return std::floor(value);
}

} // namespace

int forcedAnimationFromKeyword(const QString &text)
{
    const std::optional<double> value = integerPart(text);
    if (!value || *value < 0 || *value > 17)
        return -1;
    return static_cast<int>(*value);
}

int starCountFromKeyword(const QString &text)
{
    const std::optional<double> value = integerPart(text);
    if (!value)
        return 47;
    // Unlike "ani", a star count out of range is clamped rather than rejected: "5" gives 10.
    if (*value > 256)
        return 256;
    if (*value < 10)
        return 10;
    return static_cast<int>(*value);
}
