#pragma once

#include "app/program.h"
#include "services/productionservices.h"
#include "ui/forms/startform.h"
#include "ui/skin/skin.h"

#include <QTemporaryDir>

#include <memory>

// A running program with the production services on a fresh data directory, its window shown,
// animation off.
struct BenchProgram
{
    QTemporaryDir dir;
    Skin skin{1.0};
    ProductionServices production{skin.programIcon()};
    StartForm splash{skin};
    std::unique_ptr<Program> program;

    BenchProgram()
    {
        program = std::make_unique<Program>(dir.path() + QLatin1Char('/'), production.services(), skin);
        program->load(splash);
        program->settings().ani_on = false;
    }
};
