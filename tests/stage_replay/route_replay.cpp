// The route replay shared by both builds of the rules: the route file, the steering and the checks.
#include "tests/stage_replay/route_replay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "game/bombs/bombs.h"
#include "game/core/game_globals.h"
#include "game/core/game_random.h"
#include "game/core/input_flags.h"
#include "game/objects/object_list.h"
#include "game/stage/level_file.h"
#include "game/stage/stage_grid.h"
#include "game/states/game_state_machine.h"

namespace {

constexpr float PlayerSpeed = 0.12f;  // pixels per ms
// Ten seconds for one move at the smallest step: a dig waits for the fuse and then falls, everything
// else is quicker; larger steps take fewer frames.
constexpr int FramesPerMove = 600;

struct Cell {
  int column = 0, row = 0;
};

// One move of the route: its kind's letter and the cell it ends on.
struct Move {
  char kind;
  Cell to;
};

struct Route {
  Cell start;
  std::vector<Move> moves;
};

bool ReadCell(std::istream& in, Cell& cell) {
  char comma = 0;
  return static_cast<bool>(in >> cell.column >> comma >> cell.row) && comma == ',';
}

// The stage's line of the compiler's route file: "e1s1 3,17 w4,17 b4,25 ...".
bool ReadRoute(const std::string& routesFile, const std::string& name, Route& route) {
  std::ifstream file(routesFile);
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream in(line);
    std::string first;
    if (!(in >> first) || first != name) continue;
    if (!ReadCell(in, route.start)) return false;
    Move move{};
    while (in >> move.kind && ReadCell(in, move.to)) route.moves.push_back(move);
    return in.eof() && !route.moves.empty();
  }
  return false;
}

// Where a move ends at a step that may not divide the cell: at or just right of the column's line,
// so that the cell under the player's centre and under its left edge (where a bomb falls) is the
// column's; within a step of the row's line either way, since a climb stops where its last step
// took it.
bool RestsOn(const GameObject& player, Cell cell, float step) {
  const float x = player.x, y = std::trunc(player.y);
  return player.vy == 0.0f && x >= 16 * cell.column && x < 16 * cell.column + step && y > 16 * cell.row - step &&
         y < 16 * cell.row + step;
}

uint32_t Held(bool held, InputFlag key) { return held ? static_cast<uint32_t>(key) : 0u; }

// Left or right along the row line; a player off the line on a ladder, held by the floor beside it,
// climbs towards the line as it presses on.
uint32_t Sideways(bool right, bool left, const GameObject& player, int line) {
  if (!right && !left) return 0;
  const int x = static_cast<int>(player.x), y = static_cast<int>(player.y);
  if (!(right ? IsBlockedRight(x, y) : IsBlockedLeft(x, y))) return right ? InputRight : InputLeft;
  return (right ? InputRight : InputLeft) | Held(y < line, InputDown) | Held(y > line, InputUp);
}

// The input word that carries the player one frame further along a move from cell from. A dig holds
// the bomb key until the bomb is lit (a hole still open refuses it) and then waits for the fall.
uint32_t InputFor(const Move& move, Cell from, const GameObject& player, float step, bool& bombLit) {
  const int targetX = 16 * move.to.column, targetY = 16 * move.to.row;
  const float y = std::trunc(player.y);
  switch (move.kind) {
    case 'w':
    case 'f':
      return Sideways(player.x < targetX, player.x >= targetX + step, player, 16 * from.row);
    case 'u':
      return Held(y > targetY, InputUp);
    case 'd':
      return Held(y < targetY, InputDown);
    case 'c':
    case 'r':
      // Down onto the cell below, then let go: held on, Down would keep the player off the ropes it
      // falls past.
      return Held(y < 16 * (from.row + 1), InputDown);
    case 'b':
      bombLit = bombLit || BombActive;
      return Held(!bombLit, InputBomb);
  }
  return 0;
}

class Replay {
 public:
  Replay(const Route& route, float step, const std::function<void(uint32_t)>& runFrame)
      : route(route), step(step), runFrame(runFrame) {}

  void Play(int stage) {
    Cell from = route.start;
    size_t index = 0;
    int settle = 0;
    while (FindObject(ObjPlayer, 1) && !RestsOn(*FindObject(ObjPlayer, 1), from, step) && settle++ < FramesPerMove)
      Frame(0);
    ASSERT_LT(settle, FramesPerMove) << "the player never rests on the start cell; " << Where(index);

    for (; index < route.moves.size() && GameState == StatePlaying; ++index) {
      const Move& move = route.moves[index];
      bool bombLit = false;
      int spent = 0;
      while (GameState == StatePlaying && spent++ < FramesPerMove) {
        const GameObject* player = FindObject(ObjPlayer, 1);
        // A move ends once its steering has nothing left to press and the player rests.
        const uint32_t word = InputFor(move, from, *player, step, bombLit);
        if (word == 0 && RestsOn(*player, move.to, step)) break;
        Frame(word);
      }
      ASSERT_LE(spent, FramesPerMove) << "the move never ends; " << Where(index);
      from = move.to;
    }
    // The door may end the stage a step early: taking the last gold beside it opens it within reach.
    EXPECT_EQ(GoldCount, 0) << Where(index);
    EXPECT_EQ(GameState, stage == StagesPerEpisode ? StateEpisodeCleared : StateStageCleared) << Where(index);
  }

 private:
  void Frame(uint32_t word) {
    runFrame(word);
    ++frames;
  }

  std::string Where(size_t index) const {
    std::ostringstream text;
    text << "at " << step << " pixels a frame, move " << index << " of " << route.moves.size();
    if (index < route.moves.size())
      text << " (" << route.moves[index].kind << ' ' << route.moves[index].to.column << ','
           << route.moves[index].to.row << ')';
    text << " after " << frames << " frames: state " << GameState << ", gold left " << GoldCount
         << ", time left " << StageTime;
    if (const GameObject* player = FindObject(ObjPlayer, 1))
      text << ", player at " << player->x << ',' << player->y << " vy " << player->vy;
    return text.str();
  }

  const Route& route;
  const float step;
  const std::function<void(uint32_t)>& runFrame;
  int frames = 0;
};

}  // namespace

std::string StageName(int episode, int stage) {
  return "e" + std::to_string(episode) + "s" + std::to_string(stage);
}

std::string ReplayCaseName(const ::testing::TestParamInfo<ReplayCase>& info) {
  const auto [step, episode, stage] = info.param;
  return StageName(episode, stage) + "_step" + std::to_string(static_cast<int>(step));
}

float FrameTimeForStep(float step) { return step / PlayerSpeed; }

void StartReplayStage(int episode, int stage) {
  ASSERT_TRUE(LoadStageTimes());
  SeedGameRandom(1);
  Difficulty = DifficultyHard;
  EffectsVolume = 100;
  Episode = episode;
  Stage = stage;
  EpisodeProgress[episode - 1] = stage;
  StartStage();
  std::vector<GameObject*> enemies;
  for (GameObject* object = ObjectList; object != nullptr; object = object->next)
    if (object->type == ObjFastEnemy || object->type == ObjSlowEnemy) enemies.push_back(object);
  for (GameObject* enemy : enemies) RemoveObject(enemy);
  if (GameState == StateStageIntro) GameState = StatePlaying;  // the curtain and spiral only delay
}

void ReplayRoute(const std::string& routesFile, int episode, int stage, float step,
                 const std::function<void(uint32_t)>& runFrame) {
  Route route;
  ASSERT_TRUE(ReadRoute(routesFile, StageName(episode, stage), route)) << "no route for " << StageName(episode, stage);
  ASSERT_EQ(GameState, StatePlaying);
  Replay(route, step, runFrame).Play(stage);
}
