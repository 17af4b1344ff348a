// The player's contacts: springs, enemies, gold, bonuses, extra lives and the clock, by the pick-up
// table. A pick-up that removes its object restarts the walk, so everything still in touch acts again.
#include "game/player/player_rules.h"

#include "game/core/game_globals.h"
#include "game/drawing/score_popup.h"
#include "game/files/held_conversion.h"
#include "game/objects/object_list.h"
#include "game/objects/object_motion.h"
#include "game/player/player_steps.h"
#include "game/sound/sound_table.h"
#include "game/stage/stage_clock.h"

namespace {
constexpr int32_t GoldPoints = 10;
constexpr int32_t BonusPoints[] = {100, 150, 200, 250, 500};  // ObjBonus100 .. ObjBonus500
constexpr float ClockBonusSeconds = 30.0f;

void Play(int effect) { PlayEffect(effect, EffectsVolume); }

void OpenDoor() {
  if (GameObject* door = FindObject(ObjExitDoor, 1)) {
    door->frame = 0;
    door->frameTimer = 0.0f;
  }
  DoorOpen = true;
  Play(SfxOpenDoor);
}

void TakeGold(GameObject* gold) {
  Play(SfxGold);
  Score = AddWithin32(Score, GoldPoints);
  if (--GoldCount <= 0) OpenDoor();
  ShowScorePopup(GoldPoints, gold->x, gold->y);
}

// Applies the table's row for one object in contact; true when the object was removed.
bool PickUp(GameObject* player, GameObject* object) {
  switch (object->type) {
    case ObjSpring:
      Play(SfxPlayerBounce);
      object->triggered = true;
      object->frame = 1;
      BounceObject(player);
      return false;
    case ObjFastEnemy:
    case ObjSlowEnemy:
      KillPlayer();
      return false;
    case ObjGold:
      if (DoorOpen) return false;
      TakeGold(object);
      break;
    case ObjBonus100:
    case ObjBonus150:
    case ObjBonus200:
    case ObjBonus250:
    case ObjBonus500: {
      const int32_t points = BonusPoints[object->type - ObjBonus100];
      Play(SfxBonusPoints);
      Score = AddWithin32(Score, points);
      ShowScorePopup(points, object->x, object->y);
      break;
    }
    case ObjExtraLife:
      Play(SfxExtraLife);
      ++Lives;
      ShowScorePopup(ExtraLifePopup, object->x, object->y);
      break;
    case ObjClock:
      Play(SfxBonusPoints);
      StageTime += ClockBonusSeconds;
      SilenceClockWarning();
      break;
    default:
      return false;
  }
  RemoveObject(object);
  return true;
}

}  // namespace

void ApplyPlayerContacts(GameObject* player) {
  bool removed = true;
  while (removed) {
    removed = false;
    ObjectWalk walk;
    while (GameObject* object = walk.Next()) {
      if (ObjectsTouch(player, object) && PickUp(player, object)) {
        removed = true;
        break;
      }
    }
  }
}
