// Reading the score service's reply into the table: the row count, the score limit, the name cut and
// replies that are no table or longer than the decoding buffer.
#include "game/online/online_scores.h"

#include <string>

#include "game/scores/score_codec.h"
#include "game/scores/score_table.h"
#include "tests/support/game_test.h"

namespace {

void Read(const std::string& plain) {
  std::string reply(plain.size() + 2, '\0');
  size_t length = EncodeScoreReply(plain.data(), plain.size(), reply.data(), reply.size());
  EXPECT_TRUE(ReadScoreReply(reply.data(), length)) << plain;
}

void ExpectRow(int row, const char* name, int32_t score) {
  EXPECT_STREQ(ScoreTable[row].name, name) << "row " << row;
  EXPECT_EQ(ScoreTable[row].score, score) << "row " << row;
}

}  // namespace

using OnlineScoresTest = GameTest;

TEST_F(OnlineScoresTest, ACountOfThreeFillsThreeRowsAndEmptiesTheRest) {
  Read("3 ANNA 900 BOB 800 CY 700 DAN 600");
  ExpectRow(0, "ANNA", 900);
  ExpectRow(2, "CY", 700);
  for (int row = 3; row < ScoreRowCount; ++row) ExpectRow(row, "empty", 0);
}

TEST_F(OnlineScoresTest, AScoreAboveTheLimitKeepsTheRowsScoreAndLongNamesAreCutToNine) {
  ScoreTable[0].score = 55;
  Read("3 BIG 200000000 ABCDEFGHIJKL 100000000 NEG -1");
  ExpectRow(0, "BIG", 55);
  ExpectRow(1, "ABCDEFGHI", 100000000);  // the next row is read from just after the big one
  ExpectRow(2, "NEG", 0);
}

TEST_F(OnlineScoresTest, AReplyThatIsNoTableLeavesTheTableAsItWas) {
  const std::string replies[] = {
      "",                                     // empty body
      "<html>Internal Server Error</html>",   // no number first
      "9 A 1 B 2",                            // a count above seven
      "-1",                                   // a count below zero
      "99999999999999999999 A 1",             // an absurd count
      "3 A 1 B 2",                            // fewer rows than announced
      "2 A 1 B",                              // a row without its score
      "2 A 1 \x01\x7f\xff 2",                   // binary bytes where a name should be
  };
  for (const std::string& plain : replies) {
    ResetScoreTable();
    SetScoreName(ScoreTable[0], "KEPT");
    ScoreTable[0].score = 42;
    std::string reply(plain.size() + 2, '\0');
    size_t length = EncodeScoreReply(plain.data(), plain.size(), reply.data(), reply.size());
    EXPECT_FALSE(ReadScoreReply(reply.data(), length)) << plain;
    ExpectRow(0, "KEPT", 42);
    ExpectRow(1, "", 0);
  }
  EXPECT_FALSE(ReadScoreReply("", 0));  // nothing at all, not even the carrier character
  ExpectRow(0, "KEPT", 42);
}

TEST_F(OnlineScoresTest, ACountOfZeroIsATableOfEmptyRows) {
  ScoreTable[0].score = 42;
  Read("0");
  for (int row = 0; row < ScoreRowCount; ++row) ExpectRow(row, "empty", 0);
}

TEST_F(OnlineScoresTest, AReplyLongerThanTheBufferIsReadFromItsStart) {
  std::string plain = "2 FIRST 10 SECOND 20";
  plain += std::string(3000, ' ');
  plain += "JUNK";
  Read(plain);
  ExpectRow(0, "FIRST", 10);
  ExpectRow(1, "SECOND", 20);
  ExpectRow(2, "empty", 0);
}

TEST_F(OnlineScoresTest, TheSubmitMessageIsQuerySafeAndDecodesBack) {
  char message[64];
  ASSERT_TRUE(BuildScoreMessage("ZYXWVUTS", 1234567890, message, sizeof message));
  for (const char* c = message; *c; ++c) {
    EXPECT_TRUE(std::string("&#%+? \\`").find(*c) == std::string::npos) << *c;
    EXPECT_GT(*c, ' ');
    EXPECT_LT(*c, 127);
  }
  char name[12];
  int32_t score = 0;
  ASSERT_TRUE(DecodeScoreMessage(message, name, sizeof name, score));
  EXPECT_STREQ(name, "ZYXWVUTS");
  EXPECT_EQ(score, 1234567890);
  EXPECT_FALSE(BuildScoreMessage("ABC", 5, message, 6));  // "ABC@5" and its check need 7
  EXPECT_STREQ(message, "");
}
