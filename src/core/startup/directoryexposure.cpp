/*
 * Warns when the data directory grants group or other users any permission. The mode last warned
 * about is remembered in a marker file inside the directory, so a given mode is reported only
 * once.
 */
#include "core/startup/directoryexposure.h"

#include "core/files/filereading.h"
#include "core/files/safefile.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/stat.h>

namespace {

QString markerPath(const QString &directory)
{
    return directory + QStringLiteral("quillbox.modewarned");
}

} // namespace

QString takeDirectoryExposureWarning(const QString &directory)
{
    struct stat status
    {
    };
    // A directory that cannot be stat'ed gives no warning.
    if (::stat(QFile::encodeName(directory).constData(), &status) != 0)
        return {};
    const mode_t mode = status.st_mode & 0777;
    // 077 keeps only the group and other bits: 0700 passes, 0755 warns.
    if ((mode & 077) == 0)
        return {};
    // Octal text such as "755". The marker is compared after trimming, so a changed mode such as
    // 750 warns again.
    const QByteArray modeText = QByteArray::number(uint(mode), 8);
    const FileRead marker = readWholeFile(markerPath(directory));
    if (marker.ok && marker.bytes.trimmed() == modeText)
        return {};
    // Written before the message is returned, with its success unchecked: a failed write brings
    // the same warning on the next run.
    writeFileSafely(markerPath(directory), modeText + '\n');
    return QCoreApplication::translate(
               "DirectoryExposure", "The data directory %1 can be read by other users (mode %2). Your notes "
                                    "themselves stay private, but their number and file names can be seen. "
                                    "Giving the directory mode 700 closes it to others.")
        .arg(directory, QString::fromLatin1(modeText));
}
