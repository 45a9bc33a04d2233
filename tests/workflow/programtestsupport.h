#pragma once

#include "../support/fakeservices.h"
#include "app/program.h"
#include "forms/form1.h"
#include "forms/startform.h"
#include "skin/skin.h"
#include "workflow/listordering.h"

#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A running program on a data directory of its own, its window shown, with fake services.
class RunningProgram
{
public:
    explicit RunningProgram(const QString &dataDirectory)
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        m_skin = std::make_unique<Skin>(1.0);
        m_splash = std::make_unique<StartForm>(*m_skin);
        program = std::make_unique<Program>(dataDirectory, fakes.services(), *m_skin);
        loaded = program->load(*m_splash) && QTest::qWaitForWindowExposed(&program->form());
        program->settings().ani_on = false;
    }

    Form1 &form() { return program->form(); }
    const Form1Controls &c() { return program->form().controls(); }

    // Adds notes through the store, newest first, and shows them in the list.
    void addNotes(const QStringList &subjects)
    {
        for (const QString &subject : subjects)
            program->store().SaveNewNote(subject, subject + QStringLiteral(" content"));
        program->listOrdering().refillList();
    }

private:
    // Declared first: the program refers to the skin until it is gone.
    std::unique_ptr<Skin> m_skin;
    std::unique_ptr<StartForm> m_splash;

public:
    FakeServices fakes;
    std::unique_ptr<Program> program;
    bool loaded = false;
};

inline QString dataDirOf(const QTemporaryDir &dir)
{
    return dir.path() + QLatin1Char('/');
}
