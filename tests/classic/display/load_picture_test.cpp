// Picture names: the caller's DataPath name ends in the extension of the file that was loaded, "png"
// or "bmp"; a name the caller cannot have written to is only read.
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

// A program folder with one file per picture: pres as a BMP only, sprites as a PNG only.
class OneFilePerPictureTest : public PictureLoadingTest {
 protected:
  void SetUp() override {
    PictureLoadingTest::SetUp();
    gameFolder_ = ProgramFolder;
    char pattern[] = "/tmp/classic_pictures_XXXXXX";
    folder_ = mkdtemp(pattern);
    std::filesystem::create_directory(folder_ + "/gfx");
    for (const char* name : {"gfx/pres.bmp", "gfx/sprites.png"})
      std::filesystem::copy_file(gameFolder_ + name, folder_ + "/" + name);
    std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s/", folder_.c_str());
  }
  void TearDown() override {
    std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s", gameFolder_.c_str());
    std::filesystem::remove_all(folder_);
    PictureLoadingTest::TearDown();
  }
  std::string gameFolder_, folder_;
};

TEST_F(OneFilePerPictureTest, TheCallersDataPathNameEndsInTheExtensionOfTheLoadedFile) {
  struct Case {
    const char* name;
    const char* loaded;
  };
  for (const Case& c : {Case{"gfx\\pres.png", "bmp"}, Case{"gfx\\sprites.bmp", "png"}}) {
    SCOPED_TRACE(c.name);
    const char* name = DataPath(c.name);
    PictureHandle picture = LoadPicture(nullptr, name, 0, 0);
    EXPECT_NE(picture, nullptr);
    EXPECT_EQ(Extension(name), c.loaded);
    DeletePicture(picture);
  }
}

TEST_F(PictureLoadingTest, ANameInReadOnlyTextIsLoadedWithoutBeingWritten) {
  static const char name[] = "pres.bmp";
  PictureHandle picture = LoadPicture(nullptr, name, 0, 0);
  EXPECT_NE(picture, nullptr);
  EXPECT_STREQ(name, "pres.bmp");
  DeletePicture(picture);
}

}  // namespace
