// Moving steps shared by the player and the enemies; every test reads the position truncated afresh.
#include "game/player/player_steps.h"

#include <algorithm>

#include "game/core/game_globals.h"
#include "game/objects/object_list.h"
#include "game/objects/object_motion.h"
#include "game/stage/stage_grid.h"

namespace {
// X and Y truncate toward zero, so 31.9 tests as 31. Each test below calls them again, so a move
// made earlier in the same call is already seen.
int X(const GameObject* object) { return static_cast<int>(object->x); }
int Y(const GameObject* object) { return static_cast<int>(object->y); }
}  // namespace

// Example: 0.12 pixels per ms over a 16 ms frame gives 1.92 pixels. A long frame yields no more
// than MaxStep.
float LimitedStep(float speed) { return std::min(speed * FrameTime, MaxStep); }

bool ObjectsTouch(const GameObject* a, const GameObject* b) {
  return IsNear(X(a), Y(a), X(b), Y(b));
}

bool IsOnRope(const GameObject* object) {
  return CellIsClassBelow(X(object), Y(object) - 16, TileRope);
}

// Both tests are needed: a ladder at y + 16 allows the climb, and a solid cell at y itself refuses
// it.
bool CanClimbUp(const GameObject* object) {
  return CellIsClassAbove(X(object), Y(object) + 16, TileLadder) &&
         !CellIsClassAbove(X(object), Y(object), TileSolid);
}

// A rope counts as well, so an object hanging on one can drop off it through ClimbDown.
bool CanClimbDown(const GameObject* object) {
  return CellIsClassBelow(X(object), Y(object), TileLadder) || IsOnRope(object);
}

bool StepLeft(GameObject* object, float step) {
  // When blocked, no step is taken and x is snapped onto the grid instead. The false return keeps
  // MovePlayer from setting a walking direction.
  if (IsBlockedLeft(X(object), Y(object))) {
    SnapForward(object->x);
    return false;
  }
  object->x -= step;
  return true;
}

bool StepRight(GameObject* object, float step) {
  if (IsBlockedRight(X(object), Y(object))) {
    SnapBack(object->x);
    return false;
  }
  object->x += step;
  return true;
}

void CentreOnColumn(GameObject* object) {
  SnapBack(object->x);
  SnapForward(object->x);
}

// The ladder test reads the position after the move. Once y + 16 has left the ladder, y snaps
// forward onto the grid.
void ClimbUpToTop(GameObject* object, float step) {
  object->y -= step;
  object->dir = DirClimbUp;
  if (!CellIsClassAbove(X(object), Y(object) + 16, TileLadder)) SnapForward(object->y);
}

// The move comes first. A solid cell below the new position then snaps y back, so the object stops
// on the floor.
void ClimbDown(GameObject* object, float step) {
  object->y += step;
  object->dir = DirClimbDown;
  if (CellIsClassBelow(X(object), Y(object), TileSolid)) SnapBack(object->y);
}
