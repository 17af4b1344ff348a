// The enemy a second player steers with C, B, F and V: the same moves as the computer's enemies, at
// the fast speed on every difficulty and without the step limit.
#include "game/enemies/enemies.h"

#include "game/core/game_globals.h"
#include "game/core/input_flags.h"

namespace {
constexpr float SecondPlayerSpeed = 0.12f;  // pixels per ms
}

void SteerSecondPlayerEnemy(GameObject* enemy, uint32_t flags) {
  const float step = SecondPlayerSpeed * FrameTime;
  constexpr struct {
    uint32_t key;
    EnemyMove move;
  } keys[] = {{InputP2Left, MoveLeft}, {InputP2Right, MoveRight}, {InputP2Up, MoveUp}, {InputP2Down, MoveDown}};
  for (const auto& key : keys)
    if (flags & key.key) StepEnemy(enemy, key.move, step);
}
