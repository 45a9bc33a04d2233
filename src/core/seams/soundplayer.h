#pragma once

#include <QString>

// Plays one sound file at a time: a new sound cuts off the one still playing. Never blocks, never
// fails loudly: without a sound server nothing is heard.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &filePath) = 0;
    virtual void stop() = 0;
};
