// Vertical motion of the objects: gravity, landing, ropes, head bumps, bounces and the playfield clamp.
#include "game/objects/object_motion.h"

#include <algorithm>

#include "game/core/game_globals.h"
#include "game/player/player_rules.h"
#include "game/stage/stage_grid.h"

namespace {

bool IsEnemy(ObjectType type) { return type == ObjFastEnemy || type == ObjSlowEnemy; }

// Tests one cell higher than the plain below-test, which is the cell the object itself occupies.
bool OwnCellIs(int x, int y, TileClass k) { return CellIsClassBelow(x, y - CellSize, k); }

// A ladder cell below counts as ground, as a solid one does.
bool OnGround(int x, int y) { return CellIsClassBelow(x, y, TileSolid) || CellIsClassBelow(x, y, TileLadder); }

void Land(GameObject* object) {
  object->vy = 0.0f;
  SnapBack(object->y);
}

// The landing rules of a falling object; false when it was removed.
bool Fall(GameObject* object, int x, int y) {
  // The player dies in a deadly cell but stays in the list, so true is returned.
  if (object->type == ObjPlayer && OwnCellIs(x, y, TileDeadly)) {
    KillPlayer();
    return true;
  }
  if (IsEnemy(object->type) && OwnCellIs(x, y, TileDeadly)) {
    RemoveObject(object);
    return false;
  }
  if (object->type == ObjBomb) {
    if (CellIsClassBelow(x, y, TileSolid)) Land(object);  // a bomb falls through ladders and ropes
    return true;
  }
  // An object climbing down passes through a rope instead of catching it.
  if (object->dir != DirClimbDown && OwnCellIs(x, y, TileRope)) {
    Land(object);  // caught the rope
    return true;
  }
  if (OnGround(x, y)) Land(object);
  return true;
}

void Rise(GameObject* object, int x, int y) {
  // A head bump stops the rise and snaps y forward. y is then re-read so that the ladder test uses
  // the snapped position.
  if (CellIsClassAbove(x, y, TileSolid)) {
    object->vy = 0.0f;
    SnapForward(object->y);
    y = static_cast<int>(object->y);
  }
  if (CellIsClassAbove(x, y + CellSize, TileLadder)) object->vy = 0.0f;  // its bottom row is on a ladder
}

}  // namespace

bool HasGravity(ObjectType type) {
  switch (type) {
    case ObjPlayer: case ObjGold: case ObjExitDoor: case ObjFastEnemy: case ObjSlowEnemy: case ObjBomb:
      return true;
    default:
      return false;
  }
}

void ApplyGravity(GameObject* object) {
  if (!HasGravity(object->type)) return;
  bool falls = true;
  if (GameState != StatePlayerDying) {
    int x = static_cast<int>(object->x);
    int y = static_cast<int>(object->y);
    falls = object->type == ObjBomb ? !CellIsClassBelow(x, y, TileSolid) : !OnGround(x, y);
  }
  // At 0.01 per ms, a 16 ms frame adds 0.16 to vy.
  if (falls) object->vy += GravityPerMs * FrameTime;
}

bool ApplyVerticalMotion(GameObject* object) {
  if (object->vy == 0.0f) return true;
  // The exact comparison works because ClampToPlayfield sets y to exactly BottomRowY.
  if (object->y == BottomRowY) {  // the clamp holds falling objects on the bottom row
    object->vy = 0.0f;
    return true;
  }
  // The step is FrameTime x vy x 0.08, capped at 8 pixels either way. At 16 ms, vy 5 moves 6.4
  // pixels, while vy 10 would move 12.8 and is capped at 8.
  object->y += std::clamp(FrameTime * object->vy * MotionScale, -MaxStep, MaxStep);
  // A dying player moves without any landing, rope or head-bump rules.
  if (object->type == ObjPlayer && GameState == StatePlayerDying) return true;
  int x = static_cast<int>(object->x);
  int y = static_cast<int>(object->y);
  if (object->vy > 0.0f) return Fall(object, x, y);
  Rise(object, x, y);
  return true;
}

void BounceObject(GameObject* object) {
  int x = static_cast<int>(object->x);
  int y = static_cast<int>(object->y);
  // An object that is already rising keeps its speed, so a contact lasting several frames does not
  // throw it again.
  if (object->vy >= 0.0f && !CellIsClassAbove(x, y, TileSolid) && !CellIsClassAbove(x, y, TileLadder)) {
    object->vy = BounceSpeed;
  }
}

void ClampToPlayfield(float& x, float& y) {
  const float right = static_cast<float>(ScreenWidth - CellSize);
  if (x > right) x = right;
  else if (x < 0.0f) x = 0.0f;
  // While the player dies, y may go 16 pixels further down, to 576.
  const float bottom = GameState == StatePlayerDying ? 576.0f : BottomRowY;
  if (y > bottom) y = bottom;
  else if (y < 0.0f) y = 0.0f;
}

void PlacePlayer() {
  GameObject* player = FindObject(ObjPlayer, 1);
  if (player == nullptr) return;
  player->dir = DirWalkLeft;
  player->x = static_cast<float>(PlayerStartX);
  player->y = static_cast<float>(PlayerStartY);
  player->vy = 0.0f;
  // These values last only until the next AnimateObjects, which rebuilds them from the player's
  // table row.
  player->srcX = 537;
  player->srcY = 6;
  player->frame = 0;
  player->frameTimer = 0.0f;
}
