// The pause key toggles once per press; the banner shows while paused.
#include "states/pause.h"

#include "core/game_globals.h"
#include "core/input_flags.h"
#include "core/key_edge.h"
#include "drawing/sprite_regions.h"
#include "sound/sound_table.h"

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
