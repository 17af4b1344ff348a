// On Windows the classic DataPath is the program's folder and the name joined by "%s%s", on any drive.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "classic/program/data_path.h"
#include "game/core/platform_ops.h"

TEST(ClassicDataPathWindowsTest, IsTheFolderAndTheNameAsTheyAre) {
  const std::string kept = ProgramFolder;
  for (const char* folder : {"Z:\\quarvel\\", "D:\\Games\\Q\\", "e:\\q\\"}) {
    std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s", folder);
    EXPECT_EQ(DataPath("gfx\\pres.bmp"), std::string(folder) + "gfx\\pres.bmp") << folder;
  }
  std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s", kept.c_str());
}
