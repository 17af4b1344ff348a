// Picture names: every load first writes "png" over the last three characters of the caller's name,
// and a BMP load leaves it so; a name the caller cannot have written to is only read.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "classic/program/data_path.h"
#include "tests/classic/display/classic_display_fixture.h"

namespace {

using PictureLoadingTest = ClassicDisplayTest;

std::string Extension(const char* name) { return std::string(name + std::strlen(name) - 3); }

// A program folder whose only picture is a BMP file.
class BmpOnlyFolderTest : public PictureLoadingTest {
 protected:
  void SetUp() override {
    PictureLoadingTest::SetUp();
    gameFolder_ = ProgramFolder;
    char pattern[] = "/tmp/classic_pictures_XXXXXX";
    folder_ = mkdtemp(pattern);
    std::filesystem::create_directory(folder_ + "/gfx");
    std::filesystem::copy_file(gameFolder_ + "gfx/pres.bmp", folder_ + "/gfx/pres.bmp");
    std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s/", folder_.c_str());
  }
  void TearDown() override {
    std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s", gameFolder_.c_str());
    std::filesystem::remove_all(folder_);
    PictureLoadingTest::TearDown();
  }
  std::string gameFolder_, folder_;
};

TEST_F(BmpOnlyFolderTest, AfterABmpLoadTheCallersDataPathNameEndsInPng) {
  const char* name = DataPath("gfx\\pres.bmp");
  PictureHandle picture = LoadPicture(nullptr, name, 0, 0);
  EXPECT_NE(picture, nullptr);
  EXPECT_EQ(Extension(name), "png");
  DeletePicture(picture);
}

TEST_F(PictureLoadingTest, ANameInReadOnlyTextIsLoadedWithoutBeingWritten) {
  static const char name[] = "pres.bmp";
  PictureHandle picture = LoadPicture(nullptr, name, 0, 0);
  EXPECT_NE(picture, nullptr);
  EXPECT_STREQ(name, "pres.bmp");
  DeletePicture(picture);
}

}  // namespace
