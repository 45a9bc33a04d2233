#pragma once

#include "core/store/notestore.h"

#include <QList>
#include <QString>

// What the load step found that the user must hear of, said once after start in one message:
// notes that could not be loaded, notes brought back into the list, a data directory open to
// others. The empty text when there is nothing to say.
QString startupReport(const NoteCollection &notes, const QList<LoadProblem> &problems,
                      const QList<int> &recovered, const QString &directoryWarning);
