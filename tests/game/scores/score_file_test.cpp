// The local score file: its round trip, the check byte, and files that are damaged or too long.
#include "game/scores/score_file.h"

#include <string>

#include "game/scores/score_codec.h"
#include "game/scores/score_table.h"
#include "tests/support/game_test.h"

namespace {

// The rows include an empty name and a nine-letter one, with scores from 7000 down to 1000 in
// steps of 1000.
void FillTable() {
  const char* names[] = {"ANNA", "BOB", "", "CAROLINE", "ONLINENAM", "E", "Q"};
  for (int i = 0; i < ScoreRowCount; ++i) {
    SetScoreName(ScoreTable[i], names[i]);
    ScoreTable[i].score = 7000 - 1000 * i;
  }
}

// The stored form of a plain text, with the check byte given or computed.
std::string Stored(const std::string& plain, int checkByte = -1) {
  // The check byte is folded from the sum of the substituted bytes, not the plain ones. The
  // expected file therefore depends only on SubstituteScoreFileByte and FoldScoreFileSum.
  std::string bytes;
  uint32_t sum = 0;
  for (char c : plain) {
    unsigned char stored = SubstituteScoreFileByte(static_cast<unsigned char>(c));
    bytes += static_cast<char>(stored);
    sum += stored;
  }
  // A negative checkByte (the default) means the correct byte is computed; any other value is
  // written as given.
  bytes += static_cast<char>(checkByte >= 0 ? checkByte : FoldScoreFileSum(sum));
  return bytes;
}

}  // namespace

using ScoreFileTest = GameTest;

TEST_F(ScoreFileTest, SavedTableLoadsBackRowForRowEmptyNamesIncluded) {
  FillTable();
  SaveScoreFile();
  const std::string stored = ReadDataFile(ScoreFileName).value();
  EXPECT_EQ(stored, Stored("ANNA 7000\nBOB 6000\n 5000\nCAROLINE 4000\nONLINENAM 3000\nE 2000\nQ 1000\n"));
  // The empty name is saved as a line that begins with a space, so the file holds no zero byte.
  EXPECT_EQ(stored.find('\0'), std::string::npos);
  ResetScoreTable();
  LoadScoreFile();
  const char* names[] = {"ANNA", "BOB", "", "CAROLINE", "ONLINENAM", "E", "Q"};
  for (int i = 0; i < ScoreRowCount; ++i) {
    EXPECT_STREQ(ScoreTable[i].name, names[i]);
    EXPECT_EQ(ScoreTable[i].score, 7000 - 1000 * i);
  }
}

TEST_F(ScoreFileTest, ADamagedCheckByteLeavesTheTableUnchanged) {
  FillTable();
  SaveScoreFile();
  std::string stored = ReadDataFile(ScoreFileName).value();
  // Changes the last byte by one: 1 becomes 2, and any other value goes down by one. Either way it
  // no longer matches the sum.
  stored.back() = static_cast<char>(stored.back() == 1 ? 2 : stored.back() - 1);
  WriteDataFile(ScoreFileName, stored);
  ResetScoreTable();
  LoadScoreFile();
  // ResetScoreTable left row 0 at score 0 with an empty name, and the refused file changed
  // nothing.
  EXPECT_EQ(ScoreTable[0].score, 0);
  EXPECT_STREQ(ScoreTable[0].name, "");
}

// The check byte 200 has to be accepted when the sum really folds to 200; the assertion below
// confirms that for this text.
TEST_F(ScoreFileTest, ACheckByteOf200IsAcceptedWhenTheSumFoldsTo200) {
  const std::string plain = "ZRZ 99\n";  // its stored bytes fold to 200
  uint32_t sum = 0;
  for (char c : plain) sum += SubstituteScoreFileByte(static_cast<unsigned char>(c));
  ASSERT_EQ(FoldScoreFileSum(sum), 200);
  WriteDataFile(ScoreFileName, Stored(plain, 200));
  LoadScoreFile();
  EXPECT_STREQ(ScoreTable[0].name, "ZRZ");
  EXPECT_EQ(ScoreTable[0].score, 99);
}

// Three loads follow: no file, an empty file, and a file with a 600-letter name. None of them
// changes the table, which still holds the values from FillTable.
TEST_F(ScoreFileTest, MissingEmptyOrOverlongFilesLeaveTheTableAndLongNamesAreCut) {
  FillTable();
  LoadScoreFile();  // no file
  WriteDataFile(ScoreFileName, "");
  LoadScoreFile();
  WriteDataFile(ScoreFileName, Stored(std::string(600, 'A') + " 5\n"));
  LoadScoreFile();
  EXPECT_STREQ(ScoreTable[0].name, "ANNA");
  EXPECT_EQ(ScoreTable[0].score, 7000);

  // The second text has a name longer than a row holds, a line with no number, and a last line
  // without a newline.
  WriteDataFile(ScoreFileName, Stored("ABCDEFGHIJKLMNOPQRSTUVWXYZ 12\nX notanumber\nY 3"));
  LoadScoreFile();
  EXPECT_STREQ(ScoreTable[0].name, "ABCDEFGHIJK");
  EXPECT_EQ(ScoreTable[0].score, 12);
  EXPECT_STREQ(ScoreTable[1].name, "X");
  EXPECT_EQ(ScoreTable[1].score, 6000);  // no number: the row keeps its score
  EXPECT_STREQ(ScoreTable[2].name, "Y");
  EXPECT_EQ(ScoreTable[2].score, 3);
  EXPECT_STREQ(ScoreTable[3].name, "CAROLINE");  // the text ended: later rows untouched
}
