// On Linux the game module opens its files with the host's C library: DataPath gives MakeAppPath's path
// in the host's form, drive Z: being the root; a path on another drive, which has none, keeps
// MakeAppPath's Windows text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/core/platform_ops.h"

TEST(DataPathPosixTest, IsMakeAppPathInTheHostsForm) {
  const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
  struct Case {
    const char* name;
    std::string host;
  } cases[] = {
      {"mosk/quarvel.cfg", folder + "/mosk/quarvel.cfg"},
      {"music\\quarvel.xm", folder + "/music/quarvel.xm"},
      {"Z:\\a\\b", "/a/b"},
      {"E:/x/y.tga", "E:\\x\\y.tga"},
      {"d:\\x", "d:\\x"},
  };
  for (const Case& c : cases) EXPECT_EQ(DataPath(c.name), c.host) << c.name;
}
