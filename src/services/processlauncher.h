/*
 * Declares the launcher for detached programs, desktop-opened paths and PATH lookups.
 */
#pragma once

#include "core/seams/commandlauncher.h"

class ProcessLauncher final : public CommandLauncher
{
public:
    bool startDetached(const QString &program, const QStringList &arguments) override;
    bool openPath(const QString &path) override;
    QString findProgram(const QStringList &candidates) const override;
};
