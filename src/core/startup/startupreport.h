#pragma once

#include "core/store/notestore.h"

#include <QList>
#include <QString>

// What the load step found that the user must hear of as a fault, said once after start in one
// message: notes that could not be loaded, a data directory open to others. The empty text when there
// is nothing to say. Notes that arrived in the directory are no fault: the window says so itself.
QString startupReport(const NoteCollection &notes, const QList<LoadProblem> &problems,
                      const QString &directoryWarning);
