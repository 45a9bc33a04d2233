// The sound plugin library: sounds through libcanberra.
#include "services/plugins/canberrasoundplayer.h"

extern "C" Q_DECL_EXPORT SoundPlayer *quillbox_create_sound_player()
{
    return new CanberraSoundPlayer;
}
