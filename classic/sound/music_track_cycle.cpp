// The classic edition's order of the tunes from one stage to the next: the title tune is part of the
// cycle (0, 1, 2, 3, 0, ...).
#include "game/sound/sound_table.h"

void NextMusicTrack() { MusicTrack = MusicTrack >= MusicTrackCount - 1 ? 0 : MusicTrack + 1; }
