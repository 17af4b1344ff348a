// Times one frame of play on a full stage (20 enemies, gold, springs, bonuses, a hole kept open) over
// 100,000 frames and prints the median microseconds per frame. No picture is loaded, so the tile map
// and HUD draw nothing and the figure is that of the rules.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_platform.h"
#include "bombs/holes.h"
#include "core/game_globals.h"
#include "core/game_random.h"
#include "core/input_flags.h"
#include "objects/object_list.h"
#include "stage/stage_grid.h"
#include "states/game_state_machine.h"

namespace {

constexpr int Frames = 100000;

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

bool WriteStage(const std::string& folder) {
  std::string bytes(3, '\0');
  std::string cells(GridCells, '0');
  int row = 0;
  for (const char* text : StageRows) {
    for (int column = 0; text[column] && column < GridColumns; ++column)
      cells[column + row * GridColumns] = text[column] == '.' ? '0' : text[column];
    ++row;
  }
  std::filesystem::create_directories(folder + "/mosk");
  std::FILE* file = std::fopen((folder + "/mosk/e1s1.pak").c_str(), "wb");
  if (!file) return false;
  const std::string all = bytes + cells;
  const bool written = std::fwrite(all.data(), 1, all.size(), file) == all.size();
  return std::fclose(file) == 0 && written;
}

int CountEnemies() {
  int count = 0;
  for (const GameObject* object = ObjectList; object; object = object->next)
    count += object->type == ObjFastEnemy || object->type == ObjSlowEnemy;
  return count;
}

}  // namespace

int main() {
  char pattern[] = "/tmp/rules-bench-XXXXXX";
  if (!mkdtemp(pattern)) {
    std::fprintf(stderr, "cannot make a temporary folder\n");
    return 1;
  }
  SetBenchDataFolder(pattern);
  const bool written = WriteStage(pattern);
  if (!written) {
    std::fprintf(stderr, "cannot write the stage file\n");
    std::filesystem::remove_all(pattern);
    return 1;
  }
  FrameTime = 16.0f;
  SeedGameRandom(1);
  Difficulty = 2;
  Episode = Stage = 1;
  StageTimeTable[0] = 5000;  // seconds: the clock runs but never ends the stage
  StartStage();
  GameState = StatePlaying;
  std::filesystem::remove_all(pattern);
  const int holeCell = 42 + 12 * GridColumns;
  const int enemies = CountEnemies();

  std::vector<double> micros(Frames);
  const uint32_t walk[] = {InputLeft, InputRight};
  for (int frame = 0; frame < Frames; ++frame) {
    if (!HoleOpen) OpenHole(holeCell);
    const uint32_t input = walk[(frame / 50) % 2];
    const auto start = std::chrono::steady_clock::now();
    RunPlaying(input);
    const auto end = std::chrono::steady_clock::now();
    micros[frame] = std::chrono::duration<double, std::micro>(end - start).count();
  }
  std::nth_element(micros.begin(), micros.begin() + Frames / 2, micros.end());
  std::printf("play frame: median %.2f us per frame over %d frames (%d enemies at the start, %d at the end, state %d)\n",
              micros[Frames / 2], Frames, enemies, CountEnemies(), GameState);
  return 0;
}
