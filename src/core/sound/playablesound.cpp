#include "core/sound/playablesound.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

namespace {

// Enough for the RIFF header, and for the first Ogg page with its Vorbis identification header.
constexpr int HeaderBytes = 64;

bool isWav(const QByteArray &head)
{
    return head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

bool isOggVorbis(const QByteArray &head)
{
    return head.startsWith("OggS") && head.contains("\x01vorbis");
}

} // namespace

QStringList playableSoundPatterns()
{
    return {QStringLiteral("*.wav"), QStringLiteral("*.oga"), QStringLiteral("*.ogg")};
}

bool isPlayableSoundFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(HeaderBytes);
    return isWav(head) || isOggVorbis(head);
}
