#pragma once

#include "seams/soundplayer.h"

struct ca_context;

// Plays sound files through libcanberra's PulseAudio backend. QMediaPlayer crashes the process when
// no audio device exists, and QSoundEffect reports playing when nothing is heard; libcanberra answers
// "not available" at once without a server and cancels by id, which is what cutting a sound off needs.
class CanberraSoundPlayer final : public SoundPlayer
{
public:
    CanberraSoundPlayer();
    ~CanberraSoundPlayer() override;
    CanberraSoundPlayer(const CanberraSoundPlayer &) = delete;
    CanberraSoundPlayer &operator=(const CanberraSoundPlayer &) = delete;

    void play(const QString &filePath) override;
    void stop() override;

private:
    ca_context *m_context = nullptr;
    bool m_playing = false;
};
