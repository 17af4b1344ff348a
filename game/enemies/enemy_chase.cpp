// The chase decision: an enemy keeps its way in corridors and shafts and, at junctions, takes the way
// towards the player by the rows and columns of their cells.
#include "game/enemies/enemies.h"

#include <initializer_list>

#include "game/core/game_random.h"
#include "game/stage/stage_grid.h"

namespace {

struct OpenWays {
  bool up, down, left, right;
  int Count() const { return up + down + left + right; }
  bool Side() const { return left || right; }
};

OpenWays FindOpenWays(EnemyMove current, int x, int y) {
  OpenWays ways{};
  ways.up = CellIsClassAbove(x, y, TileLadder);
  ways.down = CellIsClassBelow(x, y, TileLadder) || CellIsClassBelow(x, y - 16, TileRope);
  // On the move up or down an enemy sees no side ways.
  if (current != MoveUp && current != MoveDown) {
    ways.left = !IsBlockedLeft(x, y);
    ways.right = !IsBlockedRight(x, y);
  }
  return ways;
}

// An enemy already moving sideways keeps its side; otherwise the generator's low bit picks one.
EnemyMove RandomSide(EnemyMove current) {
  if (current == MoveLeft || current == MoveRight) return current;
  return (GameRandom() & 1) == 0 ? MoveLeft : MoveRight;
}

// The first open way of up to four choices in order; a side choice stands for RandomSide.
enum Choice { Up, Down, Left, Right, Side };

EnemyMove FirstOpen(const OpenWays& ways, EnemyMove current, std::initializer_list<Choice> order) {
  for (Choice choice : order) {
    switch (choice) {
      case Up: if (ways.up) return MoveUp; break;
      case Down: if (ways.down) return MoveDown; break;
      case Left: if (ways.left) return MoveLeft; break;
      case Right: if (ways.right) return MoveRight; break;
      case Side: if (ways.Side()) return RandomSide(current); break;
    }
  }
  return MoveNone;
}

}  // namespace

EnemyMove ChooseEnemyDirection(EnemyMove current, float ex, float ey, float px, float py) {
  const OpenWays ways = FindOpenWays(current, static_cast<int>(ex), static_cast<int>(ey));
  const int open = ways.Count();
  if (current == MoveNone ? open == 0 : open <= 2) return current;

  const int enemyRow = static_cast<int>((ey + 8) / 16);
  const int enemyColumn = static_cast<int>((ex + 8) / 16);
  const int playerRow = static_cast<int>(py / 16);
  const int playerColumn = static_cast<int>(px / 16);
  if (playerRow < enemyRow) return FirstOpen(ways, current, {Up, Side, Down});
  if (playerRow > enemyRow) return FirstOpen(ways, current, {Down, Side, Up});
  // Towards the player first; the other side, when only it is open, is still a random side.
  if (playerColumn < enemyColumn) return FirstOpen(ways, current, {Left, Side, Up, Down});
  if (playerColumn > enemyColumn) return FirstOpen(ways, current, {Right, Side, Up, Down});
  return FirstOpen(ways, current, {Side, Up, Down});
}
