// Times one frame of play on a full stage (gold, springs, bonuses, a hole kept open) with 20 and then
// 100 enemies, 100,000 frames each, and prints the median microseconds per frame and their ratio, to set
// beside the five times as many enemies. No picture is loaded, so the tile map and HUD draw nothing and
// the figures are those of the rules.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/bombs/holes.h"
#include "game/core/game_globals.h"
#include "game/core/game_random.h"
#include "game/core/input_flags.h"
#include "game/objects/object_list.h"
#include "game/stage/stage_grid.h"
#include "game/states/game_state_machine.h"
#include "tests/bench/bench_platform.h"
#include "tests/bench/smoke_round.h"

namespace {

constexpr int Frames = 100000, SmokeFrames = 2000;

// Enemies roam three floors joined by ladders and a rope; the player stands walled in on the top
// left, where none can reach it. '8' and '\' are fast and slow enemies, '4' gold, '5' springs,
// 'I' and 'm' bonus spawners, '9' the door; the hole is kept open in the bottom floor.
const char* const StageRows[] = {
    "",
    "6.6..............................................",
    "616...4....4.....4....8.8.8.8.8.....4....4...9...",
    "66666666662666666666666666666666626666666666666666",
    "..........2.....................2................",
    "..........2.....77777777777.....2................",
    "..........2.....................2................",
    "...4..5...2..8.8.8.8.8..\\.\\.\\..2..4....5...I....",
    "66666666666666666662666666666666666666666666666666",
    "...................2.............................",
    "...................2.............................",
    "...m..4.....8.8.8..2..\\.\\.\\.\\...4......4........",
    "66666666666666666666666666666666666666666666666666",
    "66666666666666666666666666666666666666666666666666",
};

constexpr int EnemyRows[] = {2, 7, 11};

// The stage's cells, with fast enemies added on the free cells of the enemies' floors up to the count.
std::string StageCells(int enemies) {
  std::string cells(GridCells, '0');
  int row = 0, placed = 0;
  for (const char* text : StageRows) {
    for (int column = 0; column < GridColumns && text[column]; ++column) {
      cells[column + row * GridColumns] = text[column] == '.' ? '0' : text[column];
      placed += text[column] == '8' || text[column] == '\\';
    }
    ++row;
  }
  for (int enemyRow : EnemyRows)
    for (int column = 2; column < GridColumns && placed < enemies; ++column) {
      char& cell = cells[column + enemyRow * GridColumns];
      if (cell != '0') continue;
      cell = '8';
      ++placed;
    }
  return cells;
}

bool WriteStage(const std::string& folder, int enemies) {
  std::filesystem::create_directories(folder + "/mosk");
  std::FILE* file = std::fopen((folder + "/mosk/e1s1.pak").c_str(), "wb");
  if (!file) return false;
  const std::string all = std::string(3, '\0') + StageCells(enemies);
  const bool written = std::fwrite(all.data(), 1, all.size(), file) == all.size();
  return std::fclose(file) == 0 && written;
}

int CountEnemies() {
  int count = 0;
  for (const GameObject* object = ObjectList; object; object = object->next)
    count += object->type == ObjFastEnemy || object->type == ObjSlowEnemy;
  return count;
}

struct Run {
  double medianMicros = 0;
  int enemiesAtStart = 0, enemiesAtEnd = 0, state = 0;
};

bool Play(const std::string& folder, int enemies, int frames, Run* run) {
  if (!WriteStage(folder, enemies)) return false;
  FreeAllObjects();  // the stage before
  FrameTime = 16.0f;
  SeedGameRandom(1);
  Difficulty = DifficultyHard;
  Episode = Stage = 1;
  StageTimeTable[0] = 5000;  // seconds: the clock runs but never ends the stage
  StartStage();
  GameState = StatePlaying;
  const int holeCell = 42 + 12 * GridColumns;
  run->enemiesAtStart = CountEnemies();

  std::vector<double> micros(frames);
  const uint32_t walk[] = {InputLeft, InputRight};
  for (int frame = 0; frame < frames; ++frame) {
    if (!HoleOpen) OpenHole(holeCell);
    const uint32_t input = walk[(frame / 50) % 2];
    const auto start = std::chrono::steady_clock::now();
    RunPlaying(input);
    const auto end = std::chrono::steady_clock::now();
    micros[frame] = std::chrono::duration<double, std::micro>(end - start).count();
  }
  std::nth_element(micros.begin(), micros.begin() + frames / 2, micros.end());
  run->medianMicros = micros[frames / 2];
  run->enemiesAtEnd = CountEnemies();
  run->state = GameState;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = TakeSmokeFlag(&argc, &argv) ? SmokeFrames : Frames;
  char pattern[] = "/tmp/rules-bench-XXXXXX";
  if (!mkdtemp(pattern)) {
    std::fprintf(stderr, "cannot make a temporary folder\n");
    return 1;
  }
  SetBenchDataFolder(pattern);
  Run few, many;
  const bool played = Play(pattern, 20, frames, &few) && Play(pattern, 100, frames, &many);
  std::filesystem::remove_all(pattern);
  if (!played) {
    std::fprintf(stderr, "cannot write the stage file\n");
    return 1;
  }
  // A stage that did not load, or a run that left the playing state, times nothing worth a ratio.
  for (const Run* run : {&few, &many})
    if (run->enemiesAtStart == 0 || run->state != StatePlaying) {
      std::fprintf(stderr, "rules_bench: the stage did not play (%d enemies at the start, state %d)\n",
                   run->enemiesAtStart, run->state);
      return 1;
    }
  for (const Run* run : {&few, &many})
    std::printf("play frame: median %.2f us per frame over %d frames (%d enemies at the start, %d at the end, state %d)\n",
                run->medianMicros, frames, run->enemiesAtStart, run->enemiesAtEnd, run->state);
  std::printf("frame at %d enemies / frame at %d: %.2f (the enemies grow %.1f times)\n", many.enemiesAtStart,
              few.enemiesAtStart, many.medianMicros / few.medianMicros, double(many.enemiesAtStart) / few.enemiesAtStart);
  return 0;
}
