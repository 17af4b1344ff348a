// The per-frame walk that moves and draws every object in list order.
#include "game/objects/object_walk.h"

#include "game/core/game_globals.h"
#include "game/objects/object_motion.h"

namespace {

bool StageIsEnding() {
  return GameState == StateStageCleared || GameState == StateStageOutro || GameState == StateEpisodeCleared;
}

}  // namespace

void UpdateAndDrawObjects() {
  ObjectWalk walk;
  while (GameObject* object = walk.Next()) {
    if (StageIsEnding() && object->type != ObjPlayer) continue;
    if (GameState != StatePaused) {
      ApplyGravity(object);
      if (!ApplyVerticalMotion(object)) continue;
    }
    // The intro spiral shows the player until it has finished.
    if (GameState == StateStageIntro && object->type == ObjPlayer && object->dir != DirAppearing) continue;
    ClampToPlayfield(object->x, object->y);
    DrawPicture(SpriteSurface, BackBufferSurface, object->srcX, object->srcY, static_cast<int>(object->x),
                static_cast<int>(object->y), object->w, object->h, true);
  }
}
