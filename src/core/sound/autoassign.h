#pragma once

#include "core/sound/soundevent.h"

#include <QList>
#include <QStringList>

#include <functional>

class SoundTable;

// One sound of the desktop's scheme and the events that take its file: the theme's names for it,
// the first found counting.
struct SchemeSound
{
    QStringList themeNames;
    QList<SoundEvent> events;
};

// The nine sounds auto assign takes from the desktop's sound theme, and the events each one fills.
// "Exit Quillbox" is none of them: it keeps its file.
const QList<SchemeSound> &autoAssignScheme();

// Auto assign: every listed event's working file becomes the file findSound gives for its sound
// (the empty text, no sound, when the theme has none), overwriting what was there.
void autoAssignSounds(SoundTable &table, const std::function<QString(const QString &soundName)> &findSound);
