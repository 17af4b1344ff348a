// On Linux the classic DataPath gives the program's folder and the name in the host's form, drive Z:
// being the root; a folder on another drive, which has none, keeps the Windows text "%s%s" formed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "classic/program/data_path.h"
#include "game/core/platform_ops.h"

TEST(ClassicDataPathPosixTest, IsTheFolderAndTheNameInTheHostsFormOrTheWindowsText) {
  const std::string kept = ProgramFolder;
  struct Case {
    const char* folder;
    const char* name;
    const char* path;
  } cases[] = {
      {"Z:\\quarvel-missing\\", "gfx\\pres.bmp", "/quarvel-missing/gfx/pres.bmp"},
      {"D:\\Games\\Q\\", "gfx\\pres.bmp", "D:\\Games\\Q\\gfx\\pres.bmp"},
      {"e:\\q\\", "mosk/quarvel.cfg", "e:\\q\\mosk/quarvel.cfg"},
  };
  for (const Case& c : cases) {
    std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s", c.folder);
    EXPECT_STREQ(DataPath(c.name), c.path) << c.folder << c.name;
  }
  std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s", kept.c_str());
}
