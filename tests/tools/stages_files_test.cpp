// Checks the stage files and the stage-time table the build laid out, byte by byte, with the
// rules the game's stage scan relies on; independent of the tools that wrote them.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const int Columns = 50;
const int Rows = 36;
// Three header bytes then one byte per cell: 3 + 50 * 36 = 1803.
const size_t StageFileBytes = 3 + Columns * Rows;

std::string GameDir() { return QUARVEL_DATA_DIR; }

// A missing file gives an empty vector, so the size assertion fails instead of reading out of
// range.
std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

std::string StagePath(int episode, int stage) {
  // Episode 3, stage 7 gives <data>/mosk/e3s7.pak.
  return GameDir() + "/mosk/e" + std::to_string(episode) + "s" + std::to_string(stage) + ".pak";
}

struct CodeCounts {
  int starts = 0, gold = 0, doors = 0, enemies = 0, spawners = 0, deadlyOnBottomRow = 0;
};

// bytes must hold at least StageFileBytes, which the caller asserts first.
CodeCounts CountCodes(const std::vector<unsigned char>& bytes) {
  const std::set<int> spawnerCodes = {25, 61, 97, 133, 169, 205};
  const std::set<int> deadlyCodes = {3, 39, 75};
  CodeCounts counts;
  for (int cell = 0; cell < Columns * Rows; ++cell) {
    // A cell's code is its byte minus '0': byte 0x39 gives 9, a door.
    int code = bytes[3 + cell] - 48;
    counts.starts += code == 1;
    counts.gold += code == 4;
    counts.doors += code == 9;
    counts.enemies += code == 8 || code == 44;
    counts.spawners += spawnerCodes.count(code) ? 1 : 0;
    // The bottom row is cells 1750 to 1799, where cell / 50 is 35; the bool adds 0 or 1.
    counts.deadlyOnBottomRow += cell / Columns == Rows - 1 && deadlyCodes.count(code);
  }
  return counts;
}

TEST(StageFiles, EveryStageKeepsTheScanRules) {
  for (int episode = 1; episode <= 5; ++episode) {
    for (int stage = 1; stage <= 20; ++stage) {
      SCOPED_TRACE(StagePath(episode, stage));
      std::vector<unsigned char> bytes = ReadFile(StagePath(episode, stage));
      ASSERT_EQ(bytes.size(), StageFileBytes);
      // All three header bytes must be zero.
      EXPECT_EQ(bytes[0] | bytes[1] | bytes[2], 0);
      // Every cell byte at least '0', so no code is negative.
      for (size_t i = 3; i < bytes.size(); ++i) ASSERT_GE(bytes[i], 0x30) << "offset " << i;
      CodeCounts counts = CountCodes(bytes);
      EXPECT_EQ(counts.starts, 1);
      EXPECT_GE(counts.gold, 1);
      EXPECT_EQ(counts.doors, 1);
      EXPECT_GE(counts.enemies, 1);
      EXPECT_LE(counts.spawners, 32);
      EXPECT_EQ(counts.deadlyOnBottomRow, 0);
    }
  }
}

TEST(StageFiles, NoStageTwentyOne) {
  // Play moves on to the next episode because stage 21 is missing.
  for (int episode = 1; episode <= 5; ++episode) {
    // fopen returns null when the file is absent.
    std::FILE* file = std::fopen(StagePath(episode, 21).c_str(), "rb");
    EXPECT_EQ(file, nullptr) << StagePath(episode, 21);
    if (file) std::fclose(file);
  }
}

TEST(StageFiles, StagesOpenForUpdate) {
  // The game opens them "r+b"; a write-protected file counts as missing.
  std::FILE* file = std::fopen(StagePath(3, 7).c_str(), "r+b");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
}

TEST(StageTimes, HundredPositiveSecondsOnePerLine) {
  std::vector<unsigned char> bytes = ReadFile(GameDir() + "/mosk/timing.ini");
  std::string text(bytes.begin(), bytes.end());
  ASSERT_FALSE(text.empty());
  // Must end with a newline and have no carriage returns.
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(text.find('\r'), std::string::npos);
  std::istringstream lines(text);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    SCOPED_TRACE(line);
    ++count;
    ASSERT_FALSE(line.empty());
    // Digits only, and the line is not empty, so stoi gets a plain number.
    EXPECT_EQ(line.find_first_not_of("0123456789"), std::string::npos);
    int seconds = std::stoi(line);
    EXPECT_GE(seconds, 60);
    EXPECT_LE(seconds, 999);
  }
  // 100 lines, as many as the 5 × 20 stage files checked above.
  EXPECT_EQ(count, 100);
}

}  // namespace
