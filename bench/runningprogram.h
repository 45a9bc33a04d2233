#pragma once

#include "app/program.h"
#include "core/settings/settings.h"
#include "core/store/notestore.h"
#include "services/productionservices.h"
#include "ui/forms/startform.h"
#include "ui/skin/skin.h"
#include "ui/workflow/notelistrows.h"

#include <QTemporaryDir>

#include <memory>

// A running program on a fresh data directory, its window shown, animation off.
struct Running
{
    QTemporaryDir dir;
    Skin skin{1.0};
    ProductionServices production{skin.programIcon()};
    StartForm splash{skin};
    std::unique_ptr<Program> program;

    Running()
    {
        program = std::make_unique<Program>(dir.path() + QLatin1Char('/'), production.services(), skin);
        program->load(splash);
        program->settings().ani_on = false;
    }

    // Two notes of 64 KiB in lines of 64 characters, as a long note is typed; note 1 locked.
    NoteStore &lockedLongNote()
    {
        const QString content = (QString(63, QLatin1Char('x')) + QLatin1Char('\n')).repeated(1024);
        addNotes(2, content);
        program->store().Lock(1, QStringLiteral("secret"), content);
        return program->store();
    }

    void addNotes(int count, const QString &content)
    {
        for (int i = 0; i < count; ++i)
            program->store().SaveNewNote(QStringLiteral("subject %1").arg((i * 7919) % count), content);
        program->noteListRows().fill();
    }
};
