// The pause key toggles once per press; the banner shows while paused.
#include "pause.h"

#include "game_globals.h"
#include "input_flags.h"
#include "sound_table.h"
#include "sprite_regions.h"

bool Paused = false;
bool PauseLatch = false;

void UpdatePause(uint32_t flags) {
  if (GameState != StatePlaying && GameState != StatePaused) return;
  if (!(flags & InputPause)) {
    PauseLatch = false;
  } else if (!PauseLatch) {
    PlayEffect(SfxClick, EffectsVolume);
    Paused = !Paused;
    PauseLatch = true;
    if (!Paused) {
      GameState = StatePlaying;
      return;
    }
    GameState = StatePaused;
  }
  if (Paused) DrawBanner(RegionPauseBanner);
}
