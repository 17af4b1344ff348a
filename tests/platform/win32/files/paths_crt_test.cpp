// Windows paths (drive Z:, both separators, case-insensitive fallback), the module name and the run-time calls.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/platform/layer_fixture.h"

TEST(PathsAndCrt, ModuleFileNameIsAWindowsPathOnDriveZ) {
  char name[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, name, MAX_PATH);
  ASSERT_GT(length, 3u);
  EXPECT_EQ(std::string(name, 3), "Z:\\");
  EXPECT_EQ(std::strchr(name, '/'), nullptr);
  char tiny[5];
  EXPECT_EQ(GetModuleFileNameA(nullptr, tiny, sizeof tiny), 4u);
  EXPECT_EQ(std::strlen(tiny), 4u);
}

TEST(PathsAndCrt, FopenResolvesDriveSeparatorsAndCase) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("qv_paths_" + std::to_string(getpid()));
  fs::create_directories(root / "Mosk");
  std::FILE* f = std::fopen((root / "Mosk" / "Timing.INI").c_str(), "wb");
  std::fputs("60\n", f);
  std::fclose(f);
  std::string windows = "Z:" + root.string() + "\\mosk\\timing.ini";
  for (char& c : windows) {
    if (c == '/') c = '\\';
  }
  std::FILE* g = CrtFopen(windows.c_str(), "rt");
  ASSERT_NE(g, nullptr);
  char line[8] = {};
  std::fgets(line, sizeof line, g);
  EXPECT_STREQ(line, "60\n");
  std::fclose(g);
  EXPECT_EQ(CrtFopen((root.string() + "/mosk/missing.ini").c_str(), "rb"), nullptr);
  EXPECT_EQ(CrtFopen("C:\\windows\\win.ini", "rb"), nullptr);
  // A new file lands in the existing folder of another case.
  std::FILE* h = CrtFopen((root.string() + "/MOSK/new.cfg").c_str(), "wb");
  ASSERT_NE(h, nullptr);
  std::fclose(h);
  EXPECT_TRUE(fs::exists(root / "Mosk" / "new.cfg"));
  fs::remove_all(root);
}

TEST(PathsAndCrt, RandFollowsTheRunTimeGenerator) {
  CrtSrand(1);
  const int expected[] = {41, 18467, 6334, 26500, 19169};
  for (int value : expected) EXPECT_EQ(CrtRand(), value);
}

TEST(PathsAndCrt, ClockIsWallTimeInMilliseconds) {
  // Time itself has to pass, with no CPU used: until 30 ms of wall time by the steady clock.
  long before = CrtClock();
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(30)) Sleep(1);
  EXPECT_GE(CrtClock() - before, 29);
}

TEST(PathsAndCrt, CaseHelpersTouchAsciiOnly) {
  char text[] = "GFX\\Table1.BMP\xC9";
  _strlwr(text);
  EXPECT_STREQ(text, "gfx\\table1.bmp\xC9");
  EXPECT_EQ(_strnicmp("SPRITES.BMP", "sprites.bmp", 100), 0);
  // cppcheck-suppress staticStringCompare ; the comparison under test
  EXPECT_NE(_stricmp("a", "b"), 0);
}
