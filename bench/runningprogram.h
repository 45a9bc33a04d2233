#pragma once

#include "benchprogram.h"
#include "core/store/notestore.h"
#include "ui/workflow/notelistrows.h"

// The running program, with the notes the workflow and ordering benchmarks ask for.
struct Running : BenchProgram
{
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
