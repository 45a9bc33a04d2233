#pragma once

#include <QString>
#include <QStringList>

// The sound files the player can play: PCM WAV and Ogg Vorbis (the sound themes' .oga and .ogg).

// The file name patterns of those files, for listing a folder.
QStringList playableSoundPatterns();

// Whether the file is there, readable, and begins as a WAV or an Ogg Vorbis file does. Only the
// first bytes are read.
bool isPlayableSoundFile(const QString &path);
