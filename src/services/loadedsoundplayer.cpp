/*
 * Loads the sound plugin on the first play() with a non-empty path and passes later play and stop
 * calls to the player it made. A failed load is reported once on stderr and leaves both calls
 * doing nothing.
 */
#include "services/loadedsoundplayer.h"

#include "services/plugins/pluginentries.h"

#include <cstdio>

LoadedSoundPlayer::LoadedSoundPlayer(QStringList pluginDirectories)
    : m_pluginDirectories(std::move(pluginDirectories))
{
}
LoadedSoundPlayer::~LoadedSoundPlayer() = default;

void LoadedSoundPlayer::play(const QString &filePath)
{
    // An empty path neither loads the plugin nor uses up the single attempt.
    if (!m_loadTried && !filePath.isEmpty()) {
        m_loadTried = true;
        QString reason;
        if (const auto create = reinterpret_cast<CreateSoundPlayerFunction>(resolvePluginEntry(
                m_pluginDirectories, QStringLiteral("quillbox-sound"), CreateSoundPlayerEntry, &reason)))
            m_player.reset(create());
        else
            std::fprintf(stderr, "quillbox: no sound: %s\n", qUtf8Printable(reason));
    }
    if (m_player)
        m_player->play(filePath);
}

void LoadedSoundPlayer::stop()
{
    if (m_player)
        m_player->stop();
}
