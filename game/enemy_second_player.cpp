// The enemy a second player steers with C, B, F and V: the same moves as the computer's enemies, at
// the fast speed on every difficulty and without the step limit.
#include "enemies.h"

#include "game_globals.h"
#include "object_list.h"
#include "input_flags.h"
#include "player_steps.h"

namespace {
constexpr float SecondPlayerSpeed = 0.12f;  // pixels per ms
}

void SteerSecondPlayerEnemy(GameObject* enemy, uint32_t flags) {
  const float step = SecondPlayerSpeed * FrameTime;
  if (flags & InputP2Left) {
    if (StepLeft(enemy, step)) enemy->dir = EnemyFacingLeft;
    if (IsOnRope(enemy)) enemy->dir = EnemyRopeLeft;
  }
  if (flags & InputP2Right) {
    if (StepRight(enemy, step)) enemy->dir = EnemyFacingRight;
    if (IsOnRope(enemy)) enemy->dir = EnemyRopeRight;
  }
  if ((flags & InputP2Up) && CanClimbUp(enemy)) {
    CentreOnColumn(enemy);
    ClimbUpToTop(enemy, step);
  }
  if ((flags & InputP2Down) && CanClimbDown(enemy)) ClimbDown(enemy, step);
}
