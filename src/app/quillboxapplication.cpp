#include "app/quillboxapplication.h"

#include "app/accessibleinterfaces.h"
#include "app/commandline.h"
#include "app/program.h"
#include "app/screenratiofollower.h"
#include "app/terminationsignals.h"
#include "core/startup/datadirectory.h"
#include "services/productionservices.h"
#include "ui/forms/startform.h"
#include "ui/shutdown/shutdown.h"
#include "ui/skin/skin.h"

#include <QApplication>
#include <QScreen>
#include <QStandardPaths>

#include <cstdio>

int runQuillbox(QApplication &app, const CommandLine &commandLine)
{
    const QString dataDirectory =
        chooseDataDirectory(commandLine.dataDirectory, QApplication::applicationDirPath(),
                            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QString error;
    if (!prepareDataDirectory(dataDirectory, &error)) {
        std::fprintf(stderr, "quillbox: cannot use the data directory: %s\n",
                     error.toLocal8Bit().constData());
        return 1;
    }

    // The skin's pictures, once drawn, are kept in the user's cache for the next start.
    const QString cacheHome = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const Skin skin(app.primaryScreen() ? app.primaryScreen()->devicePixelRatio() : 1.0,
                    cacheHome.isEmpty() ? QString() : cacheHome + QStringLiteral("/quillbox"));
    const ScreenRatioFollower sharpOnEveryScreen(skin);
    installAccessibleInterfaces();
    QApplication::setWindowIcon(skin.programIcon());
    ProductionServices production(skin.programIcon());
    StartForm splash(skin);
    splash.start();
    Program program(dataDirectory, production.services(), skin);
    // Watched from the start, so that no signal ends the program unheard. One that comes during the
    // load is answered once the load is done; one that comes to a copy refused for another running
    // on the directory writes nothing, since the settings there are the other copy's.
    const TerminationSignals terminations;
    bool loaded = false;
    bool terminatedDuringLoad = false;
    QObject::connect(&terminations, &TerminationSignals::received, &program, [&] {
        if (loaded) {
            program.shutdown().endBySignal();
            return;
        }
        terminatedDuringLoad = true;
        // Closes a start-up message box that may be open.
        QCoreApplication::exit(0);
    });
    // A refused start (another copy, an unreadable settings file) is a failure; one ended by a
    // signal during the load ended as asked.
    if (!program.load(splash))
        return terminatedDuringLoad ? 0 : 1;
    loaded = true;
    if (terminatedDuringLoad) {
        program.shutdown().unload();
        return 0;
    }
    return QApplication::exec();
}
