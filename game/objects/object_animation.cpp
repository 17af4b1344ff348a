// The animation table and its per-frame step.
#include "game/objects/object_animation.h"

#include "game/core/game_globals.h"

// The fields of each row, in ObjectType order, are size, row, frames, firstX, msPerFrame and
// loops. For example, ObjExplosion frame 3 is the 32x32 square at x = 1 + 32 x 3 = 97, y = 418 +
// 32 x dir.
const ObjectAnimationRow ObjectAnimation[ObjectTypeCount] = {
    {16, 6, 16, 537, 30, true},     // ObjPlayer
    {16, 1, 16, 1, 50, true},       // ObjGold
    {16, 52, 1, 1, 50, false},      // ObjBonus100
    {16, 52, 1, 17, 50, false},     // ObjBonus150
    {16, 52, 1, 33, 50, false},     // ObjBonus200
    {16, 52, 1, 49, 50, false},     // ObjBonus250
    {16, 52, 1, 65, 50, false},     // ObjBonus500
    {16, 52, 1, 81, 50, false},     // ObjExtraLife
    {16, 18, 1, 1, 120, false},     // ObjExitDoor
    {16, 166, 16, 537, 35, true},   // ObjFastEnemy
    {16, 263, 16, 537, 35, true},   // ObjSlowEnemy
    {16, 35, 1, 1, 80, false},      // ObjSpring
    {40, 334, 1, 202, 1, false},    // ObjMenuCursor
    {16, 401, 32, 1, 40, false},    // ObjBomb
    {16, 277, 1, 18, 1, false},     // ObjClock
    {32, 418, 23, 1, 20, false},    // ObjExplosion
};

int AnimationFrameCount(const GameObject& object) {
  if (object.type == ObjExitDoor && DoorOpen) return DoorOpenFrames;
  if (object.type == ObjSpring && object.triggered) return SpringBounceFrames;
  return ObjectAnimation[object.type].frames;
}

void AnimateObjects() {
  for (GameObject* object = ObjectList; object != nullptr; object = object->next) {
    const ObjectAnimationRow& animation = ObjectAnimation[object->type];
    int frames = AnimationFrameCount(*object);
    object->frameTimer += FrameTime;
    // The frame is brought into range only when it advances.
    if (object->frameTimer > animation.msPerFrame) {
      // The timer restarts at 0 instead of carrying the excess over. At 50 ms per frame, a 60 ms
      // frame advances one animation frame and drops the other 10 ms.
      object->frameTimer = 0.0f;
      if (++object->frame >= frames) {
        if (animation.loops) {
          object->frame = 0;
        } else {
          object->frame = frames - 1;
          // Clearing triggered here ends the spring's bounce, so its count falls back to the
          // table's 1 from then on.
          if (object->type == ObjSpring) object->triggered = false;
        }
      }
    }
    // The rectangle is recomputed on every call. A frame or dir set elsewhere, or a srcX/srcY set
    // by PlacePlayer, is replaced on the next call.
    object->w = object->h = animation.size;
    object->srcX = animation.firstX + animation.size * object->frame;
    object->srcY = animation.row + animation.size * object->dir;
  }
}
