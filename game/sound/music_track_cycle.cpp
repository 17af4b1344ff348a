// The order of the tunes from one stage to the next. On its own so that an edition with another
// cycle links its own instead.
#include "game/sound/sound_table.h"

void NextMusicTrack() { MusicTrack = MusicTrack >= MusicTrackCount - 1 ? 1 : MusicTrack + 1; }
