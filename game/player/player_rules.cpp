// The player's frame in its fixed order, and the tests and steps that every stage end shares.
#include "game/player/player_rules.h"

#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/files/held_conversion.h"
#include "game/objects/object_list.h"
#include "game/player/player_steps.h"

namespace {
constexpr int TimeBonusPerSecond = 5;
}  // namespace

void UpdatePlayer(uint32_t flags) {
  GameObject* player = FindObject(ObjPlayer, 1);
  if (!player) return;
  ApplyPlayerContacts(player);
  if (UpdatePlayerStageEnd(player, flags)) return;
  MovePlayer(player, flags);
}

void AdvanceEpisodeProgress() {
  if (Episode < 1 || Episode > EpisodeCount) return;  // never index outside the table
  NumberSetting& progress = EpisodeProgress[Episode - 1];
  if (Stage == progress) progress = Stage + 1;
}

void AddTimeBonus() { Score = AddWithin32(Score, int64_t{TimeBonusPerSecond} * TruncateToInt(StageTime)); }

GameObject* OpenDoorReached(const GameObject* player) {
  if (!DoorOpen) return nullptr;
  GameObject* door = FindObject(ObjExitDoor, 1);
  return door && ObjectsTouch(player, door) ? door : nullptr;
}

bool SkipKeysHeld(uint32_t flags) {
  constexpr uint32_t skipKeys = InputSkipKey | InputP2Right | InputUp;
  return (flags & skipKeys) == skipKeys;
}
