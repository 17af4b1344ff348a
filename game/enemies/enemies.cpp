// The enemies' frame: fast enemies first, then slow ones, each in list order; springs and bombs they
// touch; the computer's moves at the speed of the difficulty.
#include "game/enemies/enemies.h"

#include <initializer_list>
#include <vector>

#include "game/core/game_globals.h"
#include "game/objects/object_list.h"
#include "game/objects/object_motion.h"
#include "game/player/player_steps.h"
#include "game/sound/sound_table.h"

namespace {
constexpr float FastEnemySpeed = 0.12f;  // pixels per ms
constexpr float SlowEnemySpeed = 0.06f;
constexpr int BombSetOffFrame = 32;  // past the last fuse frame: it explodes at the next bomb update

// In two-player mode the enemy handled first: the newest fast enemy, else the newest slow one.
GameObject* SecondPlayerEnemy() {
  if (!TwoPlayerMode) return nullptr;
  GameObject* enemy = FindObject(ObjFastEnemy, 1);
  return enemy ? enemy : FindObject(ObjSlowEnemy, 1);
}

float ComputerEnemyStep(const GameObject* enemy) {
  float speed = enemy->type == ObjFastEnemy ? FastEnemySpeed : SlowEnemySpeed;
  if (Difficulty == DifficultyEasy) speed *= 0.5f;
  return LimitedStep(speed);
}
}  // namespace

void GatherSpringsAndBombs(std::vector<GameObject*>* found) {
  found->clear();
  for (GameObject* object = ObjectList; object; object = object->next)
    if (object->type == ObjSpring || object->type == ObjBomb) found->push_back(object);
}

void TouchSpringsAndBombs(GameObject* enemy, const std::vector<GameObject*>& springsAndBombs) {
  for (GameObject* object : springsAndBombs) {
    if (!ObjectsTouch(enemy, object)) continue;
    if (object->type == ObjSpring) {
      PlayEffect(SfxEnemyBounce, EffectsVolume);
      BounceObject(enemy);
      object->frame = 1;
      object->triggered = true;
    } else {
      object->frame = BombSetOffFrame;
    }
  }
}

bool StepEnemy(GameObject* enemy, EnemyMove move, float step) {
  switch (move) {
    case MoveUp:
      if (!CanClimbUp(enemy)) return false;
      CentreOnColumn(enemy);
      ClimbUpToTop(enemy, step);
      return true;
    case MoveDown:
      if (!CanClimbDown(enemy)) return false;
      ClimbDown(enemy, step);
      return true;
    case MoveLeft:
    case MoveRight: {
      const bool left = move == MoveLeft;
      const bool moved = left ? StepLeft(enemy, step) : StepRight(enemy, step);
      if (moved) enemy->dir = left ? EnemyFacingLeft : EnemyFacingRight;
      if (IsOnRope(enemy)) enemy->dir = left ? EnemyRopeLeft : EnemyRopeRight;  // blocked or not
      return moved;
    }
    case MoveNone:
      break;
  }
  return true;
}

void MoveComputerEnemy(GameObject* enemy, const GameObject* player) {
  const float step = ComputerEnemyStep(enemy);
  enemy->dir = EnemyFacingRight;  // also how it stands without a move
  const EnemyMove move = ChooseEnemyDirection(static_cast<EnemyMove>(enemy->aiDir), enemy->x,
                                              enemy->y, player->x, player->y);
  enemy->aiDir = StepEnemy(enemy, move, step) ? move : MoveNone;
}

void UpdateEnemies(uint32_t flags) {
  const GameObject* player = FindObject(ObjPlayer, 1);
  if (!player) return;
  GameObject* secondPlayer = SecondPlayerEnemy();
  // Nothing an enemy does here adds or removes objects, so one walk finds what every enemy may touch,
  // and the frame stays linear in the number of objects.
  static std::vector<GameObject*> springsAndBombs;
  GatherSpringsAndBombs(&springsAndBombs);
  for (int type : {ObjFastEnemy, ObjSlowEnemy}) {
    for (GameObject* enemy = ObjectList; enemy; enemy = enemy->next) {
      if (enemy->type != type) continue;
      if (enemy == secondPlayer) SteerSecondPlayerEnemy(enemy, flags);
      TouchSpringsAndBombs(enemy, springsAndBombs);
      if (enemy != secondPlayer) MoveComputerEnemy(enemy, player);
    }
  }
}
