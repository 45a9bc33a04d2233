#include "app/quillboxapplication.h"

#include "app/accessibleinterfaces.h"
#include "app/commandline.h"
#include "app/program.h"
#include "app/screenratiofollower.h"
#include "forms/startform.h"
#include "services/productionservices.h"
#include "skin/skin.h"
#include "startup/datadirectory.h"

#include <QApplication>
#include <QScreen>
#include <QStandardPaths>

#include <cstdio>

int printCommandLineAnswer(const CommandLineOutcome &outcome)
{
    std::fputs(outcome.output.toLocal8Bit().constData(), outcome.exitCode == 0 ? stdout : stderr);
    return outcome.exitCode;
}

int runQuillbox(QApplication &app)
{
    const CommandLineOutcome outcome = parseCommandLine(QApplication::arguments());
    if (!outcome.run)
        return printCommandLineAnswer(outcome);
    const QString dataDirectory =
        chooseDataDirectory(outcome.run->dataDirectory, QApplication::applicationDirPath(),
                            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QString error;
    if (!prepareDataDirectory(dataDirectory, &error)) {
        std::fprintf(stderr, "quillbox: cannot use the data directory: %s\n",
                     error.toLocal8Bit().constData());
        return 1;
    }

    const Skin skin(app.primaryScreen() ? app.primaryScreen()->devicePixelRatio() : 1.0);
    const ScreenRatioFollower sharpOnEveryScreen(skin);
    installAccessibleInterfaces();
    QApplication::setWindowIcon(skin.programIcon());
    ProductionServices production(skin.programIcon());
    StartForm splash(skin);
    splash.start();
    Program program(dataDirectory, production.services(), skin);
    if (!program.load(splash))
        return 0;
    return QApplication::exec();
}
