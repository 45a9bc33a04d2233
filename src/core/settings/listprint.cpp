/*
 * Formats integers and single-precision values in the settings file's number form. The float path
 * rounds to seven significant digits through Qt's scientific formatting, strips trailing zeros,
 * then places the decimal point according to the decimal exponent. Both paths share listPrintForm
 * for the sign and the surrounding spaces.
 */
#include "core/settings/listprint.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int SignificantDigits = 7;

QString listPrintForm(bool negative, const QString &magnitude)
{
    return (negative ? QLatin1Char('-') : QLatin1Char(' ')) + magnitude + QLatin1Char(' ');
}

// The digits and decimal exponent of |value| rounded to seven significant digits, without trailing
// zeros: 9.75 gives ("975", 0), 0.05 gives ("5", -2).
void significantDigits(float value, QString &digits, int &exponent)
{
    // Six digits after the point give seven significant ones: 9.75 becomes "9.750000e+00", and its
    // exponent text "+00" reads as 0.
    const QString scientific = QString::number(std::fabs(double(value)), 'e', SignificantDigits - 1);
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    digits = scientific.first(e);
    digits.remove(1, 1); // the point after the first digit
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    exponent = scientific.sliced(e + 1).toInt();
}

} // namespace

QString listPrintNumber(int value)
{
    return listPrintForm(value < 0, QString::number(std::abs(qint64(value))));
}

QString listPrintNumber(float value)
{
    // Zero, infinities and NaN all print as " 0 ".
    if (value == 0 || !std::isfinite(value))
        return listPrintForm(false, QStringLiteral("0"));

    QString digits;
    int exponent = 0;
    significantDigits(value, digits, exponent);

    QString text;
    // 12345678 gives digits "1234568" and exponent 7, so it prints as "1.234568E+07".
    if (exponent < -4 || exponent >= SignificantDigits) {
        text = digits.first(1);
        if (digits.size() > 1)
            text += QLatin1Char('.') + digits.sliced(1);
        text += (exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) +
                QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    } else if (exponent < 0) {
        // 0.05 gives digits "5" and exponent -2, so one zero goes after the point: ".05".
        text = QLatin1Char('.') + QString(-exponent - 1, QLatin1Char('0')) + digits;
    } else if (digits.size() <= exponent + 1) {
        // 1500 gives digits "15" and exponent 3, so two zeros are padded on: "1500".
        text = digits + QString(exponent + 1 - digits.size(), QLatin1Char('0'));
    } else {
        // 9.75 gives digits "975" and exponent 0, which splits into "9" and "75".
        text = digits.first(exponent + 1) + QLatin1Char('.') + digits.sliced(exponent + 1);
    }
    return listPrintForm(value < 0, text);
}
