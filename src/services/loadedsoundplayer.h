#pragma once

#include "core/seams/soundplayer.h"
#include "services/pluginlibrary.h"

#include <memory>

// Sounds through the sound plugin, loaded when the first sound is played. Without the plugin nothing
// is heard, as without a sound server.
class LoadedSoundPlayer final : public SoundPlayer
{
public:
    explicit LoadedSoundPlayer(QStringList pluginDirectories = ::pluginDirectories());
    ~LoadedSoundPlayer() override;
    LoadedSoundPlayer(const LoadedSoundPlayer &) = delete;
    LoadedSoundPlayer &operator=(const LoadedSoundPlayer &) = delete;

    void play(const QString &filePath) override;
    void stop() override;

private:
    QStringList m_pluginDirectories;
    std::unique_ptr<SoundPlayer> m_player;
    bool m_loadTried = false;
};
