#pragma once

#include "app/program.h"
#include "fakeservices.h"
#include "forms/form1.h"
#include "forms/startform.h"
#include "skin/skin.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A loaded program on its own temporary data directory, with fakes for every outside effect.
class RunningProgram
{
  public:
    // `settingsLines` are written into the [Options] section of a fresh settings file first.
    explicit RunningProgram(const QString &dataDirectory, const QByteArray &settingsLines = {})
    {
        if (!settingsLines.isEmpty()) {
            QFile file(dataDirectory + QStringLiteral("quillbox.ini"));
            if (file.open(QIODevice::WriteOnly))
                file.write("[Options]\r\n" + settingsLines);
        }
        program = std::make_unique<Program>(dataDirectory, fakes.services(), skin());
        StartForm splash(skin());
        loaded = program->load(splash);
    }

    static const Skin &skin()
    {
        static const Skin shared = [] {
            QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
            return Skin(1.0);
        }();
        return shared;
    }

    Form1 &form() { return program->form(); }
    const Form1Controls &controls() { return program->form().controls(); }

    FakeServices fakes;
    std::unique_ptr<Program> program;
    bool loaded = false;
};
