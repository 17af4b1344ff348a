// The pause key toggles once per press; the banner shows while paused.
#include "game/states/pause.h"

#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/core/key_edge.h"
#include "game/drawing/sprite_regions.h"
#include "game/sound/sound_table.h"

bool Paused = false;
// Keeps the key's state between frames for KeyEdge, so holding the pause key toggles only once.
bool PauseLatch = false;

void UpdatePause(uint32_t flags) {
  // In any other state the key is ignored, and the latch is left untouched.
  if (GameState != StatePlaying && GameState != StatePaused) return;
  if (KeyEdge((flags & InputPause) != 0, PauseLatch)) {
    PlayEffect(SfxClick, EffectsVolume);
    Paused = !Paused;
    // Unpausing returns before the banner is drawn, so the banner is gone on the same frame.
    if (!Paused) {
      GameState = StatePlaying;
      return;
    }
    GameState = StatePaused;
  }
  if (Paused) DrawBanner(RegionPauseBanner);
}
