// The pause key toggles once per press; the banner shows while paused.
#include "pause.h"

#include "game_globals.h"
#include "input_flags.h"
#include "key_edge.h"
#include "sound_table.h"
#include "sprite_regions.h"

bool Paused = false;
bool PauseLatch = false;

void UpdatePause(uint32_t flags) {
  if (GameState != StatePlaying && GameState != StatePaused) return;
  if (KeyEdge((flags & InputPause) != 0, PauseLatch)) {
    PlayEffect(SfxClick, EffectsVolume);
    Paused = !Paused;
    if (!Paused) {
      GameState = StatePlaying;
      return;
    }
    GameState = StatePaused;
  }
  if (Paused) DrawBanner(RegionPauseBanner);
}
