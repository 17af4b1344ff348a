// Every shipped stage played through the game module along the route the stage compiler's solver
// found: the route's moves are steered frame by frame from the player's position, with the enemies
// taken off the stage, and the stage must end at the door with every gold taken, on hard's clock.
// A move that never ends or a death names the move and where the player got stuck.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/bombs/bombs.h"
#include "game/core/game_globals.h"
#include "game/core/game_random.h"
#include "game/core/input_flags.h"
#include "game/objects/object_list.h"
#include "game/stage/level_file.h"
#include "game/states/game_state_machine.h"
#include "tests/game/stage/shipped_stages.h"
#include "tests/support/game_test.h"

namespace {

namespace fs = std::filesystem;

// A frame time at which the player's 0.12 px/ms step is exactly 2 pixels, so that steps from a grid
// line land on the next one.
constexpr float ReplayFrameTime = 16.6666679f;
constexpr float PlayerStep = 2.0f;
// Ten seconds for one move: a dig waits for the fuse and then falls, everything else is quicker.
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
bool ReadRoute(const std::string& name, Route& route) {
  std::ifstream file(fs::path(QUARVEL_DATA_DIR) / "stage_routes.txt");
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

int Y(const GameObject& player) { return static_cast<int>(player.y); }

bool RestsOn(const GameObject& player, Cell cell) {
  return player.vy == 0.0f && Y(player) == 16 * cell.row &&
         player.x > 16 * cell.column - PlayerStep / 2 && player.x < 16 * cell.column + PlayerStep / 2;
}

uint32_t Held(bool held, InputFlag key) { return held ? static_cast<uint32_t>(key) : 0u; }

// The input word that carries the player one frame further along a move from cell from. A dig holds
// the bomb key until the bomb is lit (a hole still open refuses it) and then waits for the fall.
uint32_t InputFor(const Move& move, Cell from, const GameObject& player, bool& bombLit) {
  const int targetX = 16 * move.to.column, targetY = 16 * move.to.row;
  switch (move.kind) {
    case 'w':
    case 'f':
      if (player.x < targetX - PlayerStep / 2) return InputRight;
      if (player.x > targetX + PlayerStep / 2) return InputLeft;
      return 0;
    case 'u':
      return Held(Y(player) > targetY, InputUp);
    case 'd':
      return Held(Y(player) < targetY, InputDown);
    case 'c':
    case 'r':
      // Down onto the cell below, then let go: held on, Down would keep the player off the ropes it
      // falls past.
      return Held(Y(player) < 16 * (from.row + 1), InputDown);
    case 'b':
      bombLit = bombLit || BombActive;
      return Held(!bombLit, InputBomb);
  }
  return 0;
}

class StageRouteReplayTest : public GameTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  void StartShippedStage(int episode, int stage) {
    CopyShippedFile(StageName(episode, stage) + ".pak");
    CopyShippedFile("timing.ini");
    ASSERT_TRUE(LoadStageTimes());
    FrameTime = ReplayFrameTime;
    SeedGameRandom(1);
    Difficulty = DifficultyHard;
    EffectsVolume = 100;
    Episode = episode;
    Stage = stage;
    EpisodeProgress[episode - 1] = stage;
    StartStage();
    for (GameObject* object : ObjectsInListOrder())
      if (object->type == ObjFastEnemy || object->type == ObjSlowEnemy) RemoveObject(object);
    if (GameState == StateStageIntro) GameState = StatePlaying;  // the curtain and spiral only delay
  }

  void RunFrame(uint32_t word) {
    platform.SetInputScript({word});
    UpdateGame();
    ShowFrame();
    // Thousands of frames per stage: keep the double's logs from growing.
    platform.draws.clear();
    platform.sounds.clear();
    ++frames;
  }

  std::string Where(const Route& route, size_t index) const {
    std::ostringstream text;
    text << "move " << index << " of " << route.moves.size();
    if (index < route.moves.size())
      text << " (" << route.moves[index].kind << ' ' << route.moves[index].to.column << ','
           << route.moves[index].to.row << ')';
    text << " after " << frames << " frames: state " << GameState << ", gold left " << GoldCount
         << ", time left " << StageTime;
    if (const GameObject* player = FindObject(ObjPlayer, 1))
      text << ", player at " << player->x << ',' << player->y << " vy " << player->vy;
    return text.str();
  }

  int frames = 0;
};

TEST_P(StageRouteReplayTest, TheSolverRouteTakesEveryGoldAndReachesTheDoor) {
  const auto [episode, stage] = GetParam();
  Route route;
  ASSERT_TRUE(ReadRoute(StageName(episode, stage), route)) << "no route for " << StageName(episode, stage);
  StartShippedStage(episode, stage);
  ASSERT_EQ(GameState, StatePlaying);

  Cell from = route.start;
  size_t index = 0;
  int settle = 0;
  while (FindObject(ObjPlayer, 1) && !RestsOn(*FindObject(ObjPlayer, 1), from) && settle++ < FramesPerMove)
    RunFrame(0);
  ASSERT_LT(settle, FramesPerMove) << "the player never rests on the start cell; " << Where(route, index);

  for (; index < route.moves.size() && GameState == StatePlaying; ++index) {
    const Move& move = route.moves[index];
    bool bombLit = false;
    int spent = 0;
    while (GameState == StatePlaying && spent++ < FramesPerMove) {
      const GameObject* player = FindObject(ObjPlayer, 1);
      if (RestsOn(*player, move.to)) break;
      RunFrame(InputFor(move, from, *player, bombLit));
    }
    ASSERT_LE(spent, FramesPerMove) << "the move never ends; " << Where(route, index);
    from = move.to;
  }
  // The door may end the stage a step early: taking the last gold beside it opens it within reach.
  EXPECT_EQ(GoldCount, 0) << Where(route, index);
  EXPECT_EQ(GameState, stage == 20 ? StateEpisodeCleared : StateStageCleared) << Where(route, index);
}

INSTANTIATE_TEST_SUITE_P(ShippedStages, StageRouteReplayTest,
                         ::testing::Combine(::testing::Range(1, 6), ::testing::Range(1, 21)), StageInstanceName);

}  // namespace
