/*
 * Turns what the font dialog receives into a stored font: family names lose their foundry tag, a
 * typed face is kept only if offered, and a typed size is clamped and rounded to a whole number.
 */
#include "core/fonts/fontrules.h"

#include "core/settings/settingconversions.h"
#include "core/settings/settings.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

QList<int> fontSizeChoices()
{
    return {8, 9, 10, 11, 12, 13, 14, 16, 18, 20, 22, 24, 26, 28};
}

QString plainFamilyName(const QString &family)
{
    // Only a bracketed tag at the very end, with the white space before it, is removed; a name
    // that is nothing but a tag stays whole.
    static const QRegularExpression foundryTag(QStringLiteral("\\s*\\[[^\\[\\]]*\\]$"));
    QString plain = family;
    plain.remove(foundryTag);
    return plain.isEmpty() ? family : plain;
}

QStringList plainFamilyNames(const QStringList &families)
{
    QStringList plain;
    QSet<QString> seen;
    for (const QString &family : families) {
        const QString name = plainFamilyName(family);
        // Duplicates are judged after stripping, so the first family of a plain name wins.
        if (!seen.contains(name)) {
            seen.insert(name);
            plain.append(name);
        }
    }
    return plain;
}

bool FontAvailable(const QStringList &offered, QString &name,
                   const std::function<void()> &beforeEachComparison)
{
    // The stripped name is written back, so chosenFont stores the plain form when it matches.
    name = plainFamilyName(name.trimmed());
    for (const QString &font : offered) {
        if (beforeEachComparison)
            beforeEachComparison();
        if (font.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

int chosenFontSize(QStringView typed, double presentSize)
{
    const std::optional<double> number = settingNumber(typed.trimmed());
    const double size =
        number ? std::clamp(*number, double(Settings::MinFontSize), double(Settings::MaxFontSize))
               : presentSize;
    // The default rounding mode takes a half to the even neighbour.
    return int(std::nearbyint(size));
}

PendingFont chosenFont(const QStringList &offered, QString typedFace, QStringView typedSize,
                       const ShownFont &present, const std::function<void()> &beforeEachComparison)
{
    PendingFont font;
    font.name = FontAvailable(offered, typedFace, beforeEachComparison) ? typedFace : present.name;
    font.size = chosenFontSize(typedSize, present.size);
    return font;
}

PendingFont factoryFont()
{
    return {QStringLiteral("MS Sans Serif"), 8};
}
