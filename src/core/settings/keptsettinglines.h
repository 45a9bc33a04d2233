#pragma once

#include "core/settings/settings.h"

#include <QStringList>

// The lines of a settings file that this version does not read: keys it does not know in the
// sections it reads (the first [Options], [Sound Events] and [Notes]), and every line of a section
// it does not know, the section's own line first. Comments, blank lines and lines before the first
// section are not kept; the writer makes its own.
QList<KeptSettingLine> keptSettingLines(const QStringList &lines);

// The kept lines of one section (compared without regard to case), or of every section this
// version does not write when section is empty, each such section's line written before its keys.
QStringList keptLinesOf(const QList<KeptSettingLine> &kept, const QString &section);
