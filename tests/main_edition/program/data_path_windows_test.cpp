// On Windows the game module's files are opened under MakeAppPath's own text: DataPath hands it on as it
// is, a path on drive Z: included.
#include <gtest/gtest.h>

#include <string>

#include "engine/files/app_folder.h"
#include "game/core/platform_ops.h"

TEST(DataPathWindowsTest, IsMakeAppPathsOwnText) {
  for (const char* name : {"mosk/quarvel.cfg", "sfx\\", "music\\quarvel.xm", "Z:\\a\\b", "z:\\a/b", "E:/x/y.tga"}) {
    const std::string made = MakeAppPath(name);
    EXPECT_EQ(DataPath(name), made) << name;
  }
  EXPECT_STREQ(DataPath("E:/x/y.tga"), "E:\\x\\y.tga");
}
