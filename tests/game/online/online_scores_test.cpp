// Reading the score service's reply into the table: the row count, the score limit, the name cut and
// replies that are short, malformed or longer than the decoding buffer.
#include "online/online_scores.h"

#include <string>

#include "scores/score_codec.h"
#include "scores/score_table.h"
#include "support/game_test.h"

namespace {

void Read(const std::string& plain) {
  std::string reply(plain.size() + 2, '\0');
  size_t length = EncodeScoreReply(plain.data(), plain.size(), reply.data(), reply.size());
  ReadScoreReply(reply.data(), length);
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

TEST_F(OnlineScoresTest, MalformedRepliesEndAsSevenReadableRows) {
  const std::string replies[] = {
      "",                                     // empty body: count 0
      "<html>Internal Server Error</html>",   // no number first
      "9 A 1 B 2",                            // more rows announced than held
      "99999999999999999999 A 1",             // an absurd count
  };
  for (const std::string& plain : replies) {
    ResetScoreTable();
    Read(plain);
    for (const ScoreEntry& row : ScoreTable) {
      EXPECT_LT(strnlen(row.name, ScoreNameSize), static_cast<size_t>(ScoreNameSize)) << plain;
    }
  }
  ExpectRow(0, "A", 1);
  Read("9 A 1 B 2");
  ExpectRow(1, "B", 2);
  ExpectRow(2, "empty", 0);
  ReadScoreReply("", 0);  // nothing at all
  ExpectRow(0, "empty", 0);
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
