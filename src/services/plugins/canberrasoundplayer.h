#pragma once

#include "core/seams/soundplayer.h"

#include <QByteArray>
#include <QtGlobal>

struct ca_context;

// Plays sound files through libcanberra's PulseAudio backend, which PipeWire serves as well (the
// Debian package libcanberra-pulse; libcanberra alone only has ALSA). QMediaPlayer crashes the
// process when no audio device exists, and QSoundEffect reports playing when nothing is heard;
// libcanberra answers "not available" at once without a server and cancels by id, which is what
// cutting a sound off needs.
class CanberraSoundPlayer final : public SoundPlayer
{
    Q_DISABLE_COPY_MOVE(CanberraSoundPlayer)

public:
    CanberraSoundPlayer();
    ~CanberraSoundPlayer() override;

    void play(const QString &filePath) override;
    void stop() override;

private:
    int startPlaying(const QByteArray &path);

    ca_context *m_context = nullptr;
    bool m_mayBePlaying = false;
};
