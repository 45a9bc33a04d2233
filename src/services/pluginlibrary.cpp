/*
 * Finds a plugin library by file name in an ordered list of directories and resolves one exported
 * symbol from the first directory that holds the file.
 */
#include "services/pluginlibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

QStringList pluginDirectories()
{
    const QString programDirectory = QCoreApplication::applicationDirPath();
    // The build supplies the install path relative to the program and the build tree; cleanPath
    // folds the relative part into one directory.
    return {programDirectory,
            QDir::cleanPath(programDirectory + QStringLiteral("/" QUILLBOX_PLUGIN_DIR_FROM_PROGRAM)),
            QStringLiteral(QUILLBOX_PLUGIN_BUILD_DIR)};
}

QFunctionPointer resolvePluginEntry(const QStringList &directories, const QString &plugin, const char *entry,
                                    QString *error)
{
    const QString fileName = plugin + QStringLiteral(".so");
    for (const QString &directory : directories) {
        const QString path = QDir(directory).filePath(fileName);
        // Only the first directory holding the file is tried; if it fails there, later directories
        // are not searched.
        if (!QFileInfo::exists(path))
            continue;
        // Never unloaded: what it made lives as long as the program.
        QLibrary library(path);
        if (const QFunctionPointer function = library.resolve(entry))
            return function;
        // A library that loads but lacks the entry point is another library of the same name.
        *error = library.isLoaded() ? QCoreApplication::translate("Plugins", "%1 does not hold %2.")
                                          .arg(path, QLatin1String(entry))
                                    : library.errorString();
        return nullptr;
    }
    *error = QCoreApplication::translate("Plugins", "%1 was not found in %2.")
                 .arg(fileName, directories.join(QStringLiteral(", ")));
    return nullptr;
}
