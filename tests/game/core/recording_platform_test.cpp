// The recording double itself: the game tests rely on its data folder, input script and picture log.
#include <cstdio>

#include "tests/support/game_test.h"
#include "tests/support/stage_picture.h"

using RecordingPlatformTest = GameTest;

// A file written under a backslash name is found through a forward-slash name, both by DataPath
// and by ReadDataFile. A missing file gives no value.
TEST_F(RecordingPlatformTest, DataPathReachesFilesOfTheDataFolderWithEitherSeparator) {
  WriteDataFile("mosk\\timing.ini", "12\n");
  std::FILE* file = std::fopen(DataPath("mosk/timing.ini"), "rb");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  EXPECT_EQ(ReadDataFile("mosk/timing.ini"), "12\n");
  EXPECT_FALSE(ReadDataFile("mosk/missing.ini").has_value());
}

// The read past the end of the script still counts in inputReads, so three reads give 3.
TEST_F(RecordingPlatformTest, InputScriptServesOneWordPerReadThenZero) {
  platform.SetInputScript({5, 7});
  EXPECT_EQ(ReadInputFlags(), 5u);
  EXPECT_EQ(ReadInputFlags(), 7u);
  EXPECT_EQ(ReadInputFlags(), 0u);
  EXPECT_EQ(platform.inputReads, 3);
}

// A failed load returns null. Each draw is logged under its picture's name, and a deleted picture
// leaves the live list.
TEST_F(RecordingPlatformTest, DrawsNameTheirPictureAndFailedLoadsGiveNone) {
  platform.FailPictureLoad("bg1.bmp");
  EXPECT_EQ(LoadPicture(nullptr, "bg1.bmp", 0, 0), nullptr);
  PictureHandle sheet = LoadPicture(nullptr, "table1.bmp", 0, 0);
  ASSERT_NE(sheet, nullptr);
  DrawPicture(sheet, nullptr, 16, 32, 100, 200, 16, 16, true);
  ShowFrame();
  DeletePicture(sheet);
  ASSERT_EQ(platform.DrawsOf("table1.bmp").size(), 1u);
  EXPECT_EQ(platform.draws[0].destX, 100);
  EXPECT_EQ(platform.framesShown, 1);
  EXPECT_EQ(platform.deletedPictures, std::vector<std::string>{"table1.bmp"});
  EXPECT_TRUE(platform.LivePictureNames().empty());
}

// Three unread bytes come first, then 50 cells a row for 36 rows (1803 bytes). '.' becomes '0', an
// empty row stays all '0', and SetCode stores code + 48.
TEST(StagePictureTest, RowsBecomeCellBytesAfterThreeUnreadBytes) {
  std::string bytes = StagePicture({"1.6", "", "2"}).SetCode(49, 35, 205).FileBytes();
  ASSERT_EQ(bytes.size(), 1803u);
  EXPECT_EQ(bytes.substr(3, 3), "106");
  EXPECT_EQ(bytes[3 + 100], '2');
  EXPECT_EQ(static_cast<unsigned char>(bytes[1802]), 205 + 48);
}
