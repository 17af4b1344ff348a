// Stage loading: the column-major scan and what it creates, the enemy thinning per difficulty, the move
// to the next episode for a missing stage, short and damaged files, and the stage-time table.
#include "game/stage/level_file.h"

#include <cstdio>
#include <random>
#include <set>

#include "game/core/game_globals.h"
#include "game/objects/bonus_spawner.h"
#include "game/objects/object_list.h"
#include "game/stage/stage_grid.h"
#include "tests/support/game_test.h"
#include "tests/support/stage_picture.h"

namespace {

// The cell codes (byte minus 48) that the loader turns into objects or spawners. Their cells are
// emptied, which is what the random-bytes test checks.
const std::set<int> ObjectCodes = {1, 4, 5, 8, 9, 25, 26, 44, 61, 97, 133, 169, 205};

struct Placed {
  ObjectType type;
  int x, y;
  bool operator==(const Placed& other) const { return type == other.type && x == other.x && y == other.y; }
};

// Lets gtest print a Placed when two vectors differ.
std::ostream& operator<<(std::ostream& out, const Placed& placed) {
  return out << "{type " << placed.type << " at " << placed.x << "," << placed.y << "}";
}

// The objects in the order the scan created them (the list holds them newest first).
std::vector<Placed> CreatedInScanOrder() {
  // Inserting each object at the front reverses the list, which holds the newest first, so the
  // vector comes out in scan order.
  std::vector<Placed> placed;
  for (GameObject* object : ObjectsInListOrder()) {
    placed.insert(placed.begin(), {object->type, static_cast<int>(object->x), static_cast<int>(object->y)});
  }
  return placed;
}

class LevelFileTest : public GameTest {
 protected:
  // Writes the picture as the file for the current Episode and Stage, then loads it.
  void Load(const StagePicture& picture) {
    WriteStageFile(Episode, Stage, picture);
    LoadLevelFile();
  }
};

}  // namespace

// The scan goes down each column before moving to the next one. A "1" cell sets the player start,
// so the later one at column 4, row 1 overwrites the one at column 0. The two "4" cells give a
// GoldCount of 2.
TEST_F(LevelFileTest, ScanCreatesObjectsColumnByColumnAndEmptiesTheirCells) {
  Load(StagePicture({
      "1.4.9",
      "45J.1",
      "662:7",
  }));
  // Two player starts, (0,0) and then (64,16) in scan order: the last one found wins.
  std::vector<Placed> expected = {
      {ObjGold, 0, 16}, {ObjSpring, 16, 16}, {ObjGold, 32, 0}, {ObjClock, 32, 16}, {ObjExitDoor, 64, 0}};
  EXPECT_EQ(CreatedInScanOrder(), expected);
  EXPECT_EQ(GoldCount, 2);
  EXPECT_EQ(PlayerStartX, 64);
  EXPECT_EQ(PlayerStartY, 16);
  for (int column = 0; column < 5; ++column) {
    // The grid is stored row by row (column + row * GridColumns), even though the scan goes column
    // by column.
    for (int row = 0; row < 2; ++row) EXPECT_EQ(CellCode(column + row * GridColumns), 0) << column << "," << row;
  }
  // Class and scenery codes stay.
  EXPECT_EQ(LevelGrid[2 * GridColumns + 2], '2');
  EXPECT_EQ(LevelGrid[2 * GridColumns + 3], ':');
  EXPECT_EQ(LevelGrid[2 * GridColumns + 4], '7');
}

// Which enemies are kept depends on their place in the scan. Easy keeps the first, third and
// fifth. Normal drops only the third, and Hard keeps all five.
TEST_F(LevelFileTest, EnemiesAreThinnedInScanOrderPerDifficulty) {
  // Five enemy cells, fast and slow mixed, in five columns; scan order is left to right.
  const StagePicture picture({"8.\\.8", "", ".\\..8"});
  struct ThinningCase {
    int difficulty;
    std::vector<int> keptColumns;
  };
  // Scan order: (0,0) (1,2) (2,0) (4,0) (4,2).
  const std::vector<Placed> enemies = {{ObjFastEnemy, 0, 0},
                                       {ObjSlowEnemy, 16, 32},
                                       {ObjSlowEnemy, 32, 0},
                                       {ObjFastEnemy, 64, 0},
                                       {ObjFastEnemy, 64, 32}};
  const ThinningCase cases[] = {
      {DifficultyEasy, {0, 2, 4}}, {DifficultyNormal, {0, 1, 3, 4}}, {DifficultyHard, {0, 1, 2, 3, 4}}};
  for (const ThinningCase& c : cases) {
    SCOPED_TRACE(c.difficulty);
    FreeAllObjects();
    Difficulty = c.difficulty;
    Load(picture);
    std::vector<Placed> expected;
    for (int kept : c.keptColumns) expected.push_back(enemies[kept]);
    EXPECT_EQ(CreatedInScanOrder(), expected);
    // All five enemy cells are emptied, including those of dropped enemies.
    for (int index : {0, 2, 4, 2 * GridColumns + 1, 2 * GridColumns + 4}) EXPECT_EQ(CellCode(index), 0);
  }
}

// 33 spawners are placed at columns 0 to 32, alternating between rows 1 and 2, with the six codes
// in turn. Only the first SpawnerCount go into the table. Spawner n starts at -5000 * (n + 1), so
// the later a spawner comes in the scan, the longer it waits.
TEST_F(LevelFileTest, SpawnersAreNumberedInScanOrderAndTheTableKeepsTheFirst32) {
  StagePicture picture;
  const int spawnerCodes[] = {25, 61, 97, 133, 169, 205};
  for (int n = 0; n < 33; ++n) picture.SetCode(n, 1 + n % 2, spawnerCodes[n % 6]);
  Load(picture);
  EXPECT_EQ(ObjectList, nullptr);  // bonuses come later, from the spawners
  for (int n = 0; n < SpawnerCount; ++n) {
    SCOPED_TRACE(n);
    const BonusSpawner& spawner = BonusSpawners[n];
    EXPECT_TRUE(spawner.active);
    EXPECT_EQ(spawner.type, ObjBonus100 + n % 6);
    EXPECT_EQ(spawner.x, 16 * n);
    EXPECT_EQ(spawner.y, 16 * (1 + n % 2));
    EXPECT_FLOAT_EQ(spawner.timer, -5000.0f * (n + 1));
  }
  // Column 32, row 1 is the 33rd spawner, which is not in the table.
  EXPECT_EQ(CellCode(32 + 1 * GridColumns), 0);  // the dropped spawner's cell is emptied all the same
}

// A missing stage 21 sends the load to stage 1 of the next episode. Episode 5 wraps to 1. The last
// episode and stage follow, and that episode's tile sheet and background are loaded.
TEST_F(LevelFileTest, MissingStageMovesToStageOneOfTheNextEpisodeWithItsPictures) {
  struct EpisodeCase {
    int episode;
    int nextEpisode;
  };
  for (const EpisodeCase c : {EpisodeCase{2, 3}, EpisodeCase{5, 1}}) {
    SCOPED_TRACE(c.episode);
    Episode = LastEpisode = c.episode;
    Stage = LastStage = 21;
    WriteStageFile(c.nextEpisode, 1, StagePicture({"4"}));
    LoadLevelFile();
    EXPECT_EQ(Episode, c.nextEpisode);
    EXPECT_EQ(LastEpisode, c.nextEpisode);
    EXPECT_EQ(Stage, 1);
    EXPECT_EQ(LastStage, 1);
    EXPECT_EQ(platform.PictureName(TileSheetSurface), "table" + std::to_string(c.nextEpisode) + ".bmp");
    EXPECT_EQ(platform.PictureName(EpisodeBackgroundSurface), "bg" + std::to_string(c.nextEpisode) + ".bmp");
    ASSERT_NE(FindObject(ObjGold, 1), nullptr);
    FreeAllObjects();
  }
}

// Neither the missing stage nor the next episode's stage 1 exists. The grid keeps the loaded stage
// and no object is made, yet Episode and Stage still move on to 2 and 1.
TEST_F(LevelFileTest, WhenTheNextEpisodeIsMissingTooTheGridStaysAndNothingIsCreated) {
  Load(StagePicture({"6.6"}));
  uint8_t before[GridCells];
  std::copy(std::begin(LevelGrid), std::end(LevelGrid), before);
  Stage = 21;
  LoadLevelFile();
  EXPECT_TRUE(std::equal(std::begin(LevelGrid), std::end(LevelGrid), before));
  EXPECT_EQ(ObjectList, nullptr);
  EXPECT_EQ(Episode, 2);
  EXPECT_EQ(Stage, 1);
}

TEST_F(LevelFileTest, ShortFileReadsAsZeroBytesPastItsEnd) {
  // Fills the grid with '6' so that any cell the short file does not overwrite would still show
  // the old value.
  for (uint8_t& cell : LevelGrid) cell = '6';  // the previous stage
  // The bytes after "xyz" land in cells 0 and 1. Every cell past the end of the file is read as
  // zero.
  WriteDataFile("mosk/e1s1.pak", std::string("xyz") + "46");
  LoadLevelFile();
  EXPECT_EQ(CellCode(0), 0);  // the gold's cell, emptied
  EXPECT_EQ(LevelGrid[1], '6');
  for (int index = 2; index < GridCells; ++index) ASSERT_EQ(LevelGrid[index], 0) << index;
  EXPECT_EQ(GoldCount, 1);
}

TEST_F(LevelFileTest, AnyBytesLoadWithoutHarmAndLeaveNoObjectCode) {
  // A fixed seed makes the random files the same on every run. Each round makes the file 7 bytes
  // longer than the last, starting at StageFileSize.
  std::mt19937 generator(7);
  for (int round = 0; round < 20; ++round) {
    std::string bytes(StageFileSize + round * 7, '\0');
    for (char& byte : bytes) byte = static_cast<char>(generator());
    WriteDataFile("mosk/e1s1.pak", bytes);
    // Objects and spawners from the previous round are cleared, so each load starts empty.
    FreeAllObjects();
    ResetSpawners();
    LoadLevelFile();
    for (int index = 0; index < GridCells; ++index) {
      uint8_t byte = static_cast<uint8_t>(bytes[StageFileGridOffset + index]);
      // byte - 48 is computed as an int, so bytes below 48 give negative codes, which are never in
      // the set.
      bool objectCode = ObjectCodes.count(byte - 48) == 1;
      ASSERT_EQ(LevelGrid[index], objectCode ? EmptyCellByte : byte) << index;
    }
  }
}

TEST_F(LevelFileTest, StageTimesAreReadInTableOrderAndAShortFileLeavesTheRest) {
  // With no timing file, the load reports failure.
  EXPECT_FALSE(LoadStageTimes());
  WriteDataFile("mosk/timing.ini", "120\n95\n0\n300\n");
  ASSERT_TRUE(LoadStageTimes());
  EXPECT_EQ(StageTimeTable[0], 120);
  EXPECT_EQ(StageTimeTable[1], 95);
  EXPECT_EQ(StageTimeTable[3], 300);
  // Index 4 is past the four values in the file, so it keeps its earlier value, 0 here.
  EXPECT_EQ(StageTimeTable[4], 0);
  std::string full;
  for (int i = 0; i < StageCount; ++i) full += std::to_string(i + 1) + "\n";
  WriteDataFile("mosk/timing.ini", full);
  ASSERT_TRUE(LoadStageTimes());
  // In the full file line i holds i + 1, so the last index, 99, reads 100.
  EXPECT_EQ(StageTimeTable[99], 100);
  WriteDataFile("mosk/timing.ini", "7\nrubbish\n9\n");
  ASSERT_TRUE(LoadStageTimes());
  EXPECT_EQ(StageTimeTable[0], 7);
  // Index 1 keeps the 2 from the full file. Reading stopped at "rubbish", so the 9 after it is
  // never read.
  EXPECT_EQ(StageTimeTable[1], 2);  // reading stops at the damage; the rest keep their values
}
