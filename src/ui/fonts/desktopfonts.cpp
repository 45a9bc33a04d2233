/*
 * Reduces the font database's families to plain names through plainFamilyNames.
 */
#include "ui/fonts/desktopfonts.h"

#include "core/fonts/fontrules.h"

#include <QFontDatabase>

QStringList desktopFontFamilies()
{
    return plainFamilyNames(QFontDatabase::families());
}
