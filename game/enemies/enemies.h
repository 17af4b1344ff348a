// The enemies: the chase decision, their moves per difficulty, springs and bombs they touch, and the
// enemy a second player steers.
#pragma once

#include <cstdint>
#include <vector>

struct GameObject;

// An enemy's current move, kept in its aiDir field.
enum EnemyMove : int16_t {
  MoveNone = 0,
  MoveUp = 1,
  MoveDown = 2,
  MoveLeft = 3,
  MoveRight = 4,
};

// An enemy's dir: its sprite row.
enum EnemyFacing : int {
  EnemyFacingRight = 0,
  EnemyFacingLeft = 1,
  EnemyFacingDown = 2,
  EnemyFacingUp = 3,
  EnemyRopeLeft = 4,
  EnemyRopeRight = 5,
};

// The chase decision for an enemy at (ex, ey) and the player at (px, py).
EnemyMove ChooseEnemyDirection(EnemyMove current, float ex, float ey, float px, float py);

// Each frame of play, and once with no input when a stage starts.
void UpdateEnemies(uint32_t flags);

// One move of an enemy by step pixels: climbing centres it on the ladder and stops on its top, a
// side step faces the way it went (the rope rows on a rope). False when the move cannot be made.
bool StepEnemy(GameObject* enemy, EnemyMove move, float step);

// The springs and bombs on the stage, in list order, which TouchSpringsAndBombs tests each enemy against.
void GatherSpringsAndBombs(std::vector<GameObject*>* found);

// The parts of UpdateEnemies for one enemy.
void SteerSecondPlayerEnemy(GameObject* enemy, uint32_t flags);
void TouchSpringsAndBombs(GameObject* enemy, const std::vector<GameObject*>& springsAndBombs);
void MoveComputerEnemy(GameObject* enemy, const GameObject* player);
