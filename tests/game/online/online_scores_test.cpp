// Reading the score service's reply into the table: the row count, the score limit, the name cut and
// replies that are no table, with something after the rows or longer than the decoding buffer.
#include "game/online/online_scores.h"

#include <string>

#include "game/scores/score_codec.h"
#include "game/scores/score_table.h"
#include "tests/support/game_test.h"

namespace {

bool ReadPlain(const std::string& plain) {
  std::string reply(plain.size() + 2, '\0');
  size_t length = EncodeScoreReply(plain.data(), plain.size(), reply.data(), reply.size());
  return ReadScoreReply(reply.data(), length);
}

void Read(const std::string& plain) { EXPECT_TRUE(ReadPlain(plain)) << plain; }

void ExpectRow(int row, const char* name, int32_t score) {
  EXPECT_STREQ(ScoreTable[row].name, name) << "row " << row;
  EXPECT_EQ(ScoreTable[row].score, score) << "row " << row;
}

}  // namespace

using OnlineScoresTest = GameTest;

TEST_F(OnlineScoresTest, ACountOfThreeFillsThreeRowsAndEmptiesTheRest) {
  Read("3 ANNA 900 BOB 800 CY 700");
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
      "0<html>",                              // a page that happens to start with a digit
      "0 \x91\x03\xec random bytes",           // a count of zero needs no rows, but nothing may follow
      "1 ANNA 900 <tail of a page>",          // junk after a whole row
      "1 ANNA 900 BOB 800",                   // more rows than announced
      "2 ANNA 900BOB 800",                    // a score that runs into the next name
      "1ANNA 900",                            // a count that runs into the first name
      std::string("1 ANNA 900\0junk", 15),   // junk hidden behind a NUL
      "2 FIRST 10 SECOND 20" + std::string(3000, ' ') + "JUNK",  // junk past the decoding buffer
  };
  for (const std::string& plain : replies) {
    ResetScoreTable();
    SetScoreName(ScoreTable[0], "KEPT");
    ScoreTable[0].score = 42;
    EXPECT_FALSE(ReadPlain(plain)) << plain;
    ExpectRow(0, "KEPT", 42);
    ExpectRow(1, "", 0);
  }
  EXPECT_FALSE(ReadScoreReply("", 0));  // nothing at all, not even the carrier character
  ExpectRow(0, "KEPT", 42);
}

TEST_F(OnlineScoresTest, ACountOfZeroIsATableOfEmptyRows) {
  for (const char* plain : {"0", " 0 \r\n"}) {
    ScoreTable[0].score = 42;
    Read(plain);
    for (int row = 0; row < ScoreRowCount; ++row) ExpectRow(row, "empty", 0);
  }
}

TEST_F(OnlineScoresTest, WhiteSpaceAfterTheRowsIsAllowedEvenPastTheBuffer) {
  Read("1 ANNA 900\n\t ");
  ExpectRow(0, "ANNA", 900);
  Read("2 FIRST 10 SECOND 20" + std::string(3000, ' '));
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
