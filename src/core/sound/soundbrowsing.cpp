/*
 * Builds the sound file browser's place list and maps a folder to the place that holds it. Paths
 * are compared as cleaned text with '/' separators, and nothing is read from disk. browserPlaces
 * gives the list that placeOfFolder then searches.
 */
#include "core/sound/soundbrowsing.h"

#include <QDir>

namespace {

bool isSystemMount(const QString &mountPoint)
{
    static const QStringList systemRoots = {QStringLiteral("/proc"), QStringLiteral("/sys"),
                                            QStringLiteral("/dev"),  QStringLiteral("/run"),
                                            QStringLiteral("/snap"), QStringLiteral("/boot")};
    // Checked before the loop, because "/run" would otherwise claim the removable media mounted
    // under it.
    if (mountPoint.startsWith(QLatin1String("/run/media/")))
        return false;
    for (const QString &root : systemRoots) {
        // The '/' boundary keeps "/devices" from matching "/dev", while "/dev/shm" still matches.
        if (mountPoint == root || mountPoint.startsWith(root + QLatin1Char('/')))
            return true;
    }
    return false;
}

bool contains(const QString &place, const QString &folder)
{
    // Under the general rule the root would need "//" as a prefix, so every absolute folder counts
    // as inside it.
    if (place == QLatin1String("/"))
        return folder.startsWith(QLatin1Char('/'));
    return folder == place || folder.startsWith(place + QLatin1Char('/'));
}

} // namespace

QString folderOfPath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // The slash is kept: "/a/b.wav" gives "/a/", and a bare "b.wav" gives the empty text.
    return slash < 0 ? QString() : path.left(slash + 1);
}

QString pathInFolder(const QString &folder, const QString &fileName)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + fileName : folder + QLatin1Char('/') + fileName;
}

QStringList browserPlaces(const QString &home, const QStringList &mountPoints)
{
    QStringList places;
    const auto add = [&places](const QString &place) {
        const QString clean = QDir::cleanPath(place);
        // Cleaning first makes "/home/u/" and "/home/u" one entry; empty or relative paths are
        // dropped, and a repeat keeps its first position.
        if (!clean.isEmpty() && clean.startsWith(QLatin1Char('/')) && !places.contains(clean))
            places.append(clean);
    };
    add(home);
    add(QStringLiteral("/"));
    for (const QString &mountPoint : mountPoints) {
        if (!isSystemMount(QDir::cleanPath(mountPoint)))
            add(mountPoint);
    }
    return places;
}

QString placeOfFolder(const QStringList &places, const QString &folder)
{
    const QString clean = QDir::cleanPath(folder);
    QString best;
    for (const QString &place : places) {
        // The longest containing place wins: with places "/" and "/home/u", folder "/home/u/Music"
        // gives "/home/u".
        if (contains(place, clean) && place.size() > best.size())
            best = place;
    }
    return best;
}
