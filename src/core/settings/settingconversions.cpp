/*
 * Converts stored setting texts into numbers, booleans and 16-bit whole numbers. Every number
 * first has to pass isPlainNumber's grammar, and only then does QLocale::c() convert it.
 * settingBool and settingInt16 build on settingNumber, so all three refuse the same malformed
 * texts.
 */
#include "core/settings/settingconversions.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isSign(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

// Checked by hand because QLocale's parser also takes "inf", "nan" and group separators.
bool isPlainNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype size = text.size();
    if (i < size && isSign(text[i]))
        ++i;
    qsizetype digits = 0;
    for (; i < size && isDigit(text[i]); ++i)
        ++digits;
    if (i < size && text[i] == QLatin1Char('.')) {
        for (++i; i < size && isDigit(text[i]); ++i)
            ++digits;
    }
    // Digits may sit on either side of the point, so ".5" and "5." pass, while "." or "-" alone
    // fails here.
    if (digits == 0)
        return false;
    if (i < size && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        if (i < size && isSign(text[i]))
            ++i;
        qsizetype exponentDigits = 0;
        for (; i < size && isDigit(text[i]); ++i)
            ++exponentDigits;
        // "1e" and "1e+" are refused: an exponent needs at least one digit.
        if (exponentDigits == 0)
            return false;
    }
    // Nothing may follow, so "5x" fails; surrounding spaces also fail, since nothing here trims
    // them.
    return i == size;
}

} // namespace

std::optional<double> settingNumber(QStringView text)
{
    if (!isPlainNumber(text))
        return std::nullopt;
    bool ok = false;
    const double number = QLocale::c().toDouble(text, &ok);
    // A text that passes the grammar can still overflow, such as "1e999"; one of these two checks
    // refuses it.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<bool> settingBool(QStringView text)
{
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    const std::optional<double> number = settingNumber(text);
    if (!number)
        return std::nullopt;
    // "0.0" gives false; "-2" or "0.5" gives true.
    return *number != 0;
}

std::optional<int> settingInt16(QStringView text)
{
    const std::optional<double> number = settingNumber(text);
    if (!number)
        return std::nullopt;
    // std::nearbyint rounds in the default mode, to nearest with halves to even.
    const double whole = std::nearbyint(*number);
    // 2.5 rounds to 2 and is kept; 32767.5 rounds to 32768 and is refused, while -32768.5 rounds
    // to -32768 and is kept.
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return int(whole);
}
