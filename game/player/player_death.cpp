// The player's death: a hop that starts the dying state, then the fall off the bottom of the screen.
#include "game/core/game_globals.h"
#include "game/objects/object_list.h"
#include "game/player/player_rules.h"
#include "game/sound/sound_table.h"

namespace {
constexpr float DeathHopSpeed = -0.42f;  // per ms of frame time: the hop's height follows it
constexpr float DyingDuration = 2500.0f;
constexpr float DyingFallEnd = ScreenHeight - 32;
}  // namespace

void KillPlayer() {
  GameObject* player = FindObject(ObjPlayer, 1);
  if (!player) return;
  player->vy = DeathHopSpeed * FrameTime;
  DyingTimer = DyingDuration;
  GameState = StatePlayerDying;
  PlayEffect(SfxLost, EffectsVolume);
}

void UpdateDyingPlayer() {
  if (GameState != StatePlayerDying) return;
  GameObject* player = FindObject(ObjPlayer, 1);
  if (!player) return;
  player->dir = DirDying;
  if (player->y >= DyingFallEnd) RemoveObject(player);
}
