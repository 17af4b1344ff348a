// The best-score table: where a new score goes, and which rows are drawn where.
#include "game/scores/score_table.h"

#include <string>
#include <vector>

#include "game/drawing/sprite_regions.h"
#include "tests/support/game_test.h"

namespace {

// Names the rows R0 to R6, so the test can see which old row moved where.
void SetScores(const std::vector<int>& scores) {
  for (int i = 0; i < ScoreRowCount; ++i) {
    ScoreTable[i].score = scores[i];
    SetScoreName(ScoreTable[i], ("R" + std::to_string(i)).c_str());
  }
}

std::vector<int> Scores() {
  std::vector<int> scores;
  for (const ScoreEntry& row : ScoreTable) scores.push_back(row.score);
  return scores;
}

struct InsertionCase {
  int score;
  int row;
  std::vector<int> after;
};

}  // namespace

using ScoreTableTest = GameTest;

// The new score goes above every row with an equal score. For example, 800 lands at row 1, ahead
// of both 800 rows, and 200 falls off the bottom. The returned row always holds "?".
TEST_F(ScoreTableTest, ANewScoreGoesAboveEveryEqualRowAndTheLowestFallsOff) {
  const std::vector<int> table = {900, 800, 800, 500, 400, 300, 200};
  const InsertionCase cases[] = {
      {800, 1, {900, 800, 800, 800, 500, 400, 300}},
      {950, 0, {950, 900, 800, 800, 500, 400, 300}},
      {900, 0, {900, 900, 800, 800, 500, 400, 300}},
      {201, 6, {900, 800, 800, 500, 400, 300, 201}},
      {450, 4, {900, 800, 800, 500, 450, 400, 300}},
  };
  for (const InsertionCase& c : cases) {
    SetScores(table);
    EXPECT_EQ(InsertScore(c.score), c.row) << c.score;
    EXPECT_EQ(Scores(), c.after) << c.score;
    EXPECT_STREQ(ScoreTable[c.row].name, "?");
    // The row below the new one holds the row that used to be there. When the score lands at row
    // 6, no such row is left to check.
    if (c.row < 6) {
      EXPECT_STREQ(ScoreTable[c.row + 1].name, ("R" + std::to_string(c.row)).c_str());
    }
  }
  SetScores(table);
  EXPECT_EQ(InsertScore(199), -1);  // below the lowest row: not a best score
  EXPECT_EQ(Scores(), table);
}

// Without a length the name is cut to 11 characters. With a length of 9 it keeps 9, and with -1 it
// keeps none.
TEST_F(ScoreTableTest, NamesAreCutToFitTheRow) {
  SetScoreName(ScoreTable[0], "ABCDEFGHIJKLMNOP");
  EXPECT_STREQ(ScoreTable[0].name, "ABCDEFGHIJK");
  SetScoreName(ScoreTable[0], "ABCDEFGHIJKLMNOP", 9);
  EXPECT_STREQ(ScoreTable[0].name, "ABCDEFGHI");
  SetScoreName(ScoreTable[0], "ABCDEFGHIJKLMNOP", -1);  // a negative length must not mean "all of it"
  EXPECT_STREQ(ScoreTable[0].name, "");
}

// Row 2 is passed as the hidden one. Each row i draws its rank at x 180, its name at 195 and its
// score at 290, all at y = 277 + 16 * i, except that row 2 has no name.
TEST_F(ScoreTableTest, DrawsRankNameAndScoreOfEachRowLeavingOutTheHiddenName) {
  SetScores({7, 6, 5, 4, 3, 2, 1});
  DrawScoreTable(2);
  auto drawsAt = [&](int x, int y) {
    int count = 0;
    for (const DrawCall& draw : platform.draws) count += draw.destX == x && draw.destY == y;
    return count;
  };
  for (int i = 0; i < ScoreRowCount; ++i) {
    const int y = 277 + 16 * i;
    EXPECT_EQ(drawsAt(180, y), 1) << i;
    EXPECT_EQ(drawsAt(195, y), i == 2 ? 0 : 1) << i;
    EXPECT_EQ(drawsAt(290, y), 1) << i;
  }
}
