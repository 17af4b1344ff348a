// The engine's module loader refuses an XM whose sizes reach past the end of its file before DUMB sees it,
// and so leaves the music off, as for a missing module.
#include <gtest/gtest.h>

#include <dumb.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/sound/module_stream_files.h"
#include "tests/support/peak_memory.h"
#include "tests/support/small_xm.h"

namespace {

namespace fs = std::filesystem;

DUH* LoadFromFile(const std::vector<unsigned char>& bytes) {
  // A name no other test process has, as builds of other trees may run beside this one.
  const fs::path path = fs::temp_directory_path() / ("quarvel-module-" + std::to_string(std::random_device()()) + ".xm");
  std::FILE* file = std::fopen(path.string().c_str(), "wb");
  if (!file) return nullptr;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  DUH* module = LoadModuleFile(path.string().c_str());
  fs::remove(path);
  return module;
}

TEST(ModuleBounds, AnXmWhoseSampleRunsPastTheEndIsNoMusicAndTakesNoMemory) {
  SmallXm xm = XmWithOneSample();
  DUH* intact = LoadFromFile(xm.bytes);
  ASSERT_NE(intact, nullptr);
  unload_duh(intact);
  PutXmField(xm.bytes, xm.sampleLength, 17, 4);  // one byte more than the file holds
  EXPECT_EQ(LoadFromFile(xm.bytes), nullptr);
  // DUMB would take and fill what the length asks before it found the end.
  const long before = PeakResidentKilobytes();
  PutXmField(xm.bytes, xm.sampleLength, 64u << 20, 4);
  EXPECT_EQ(LoadFromFile(xm.bytes), nullptr);
  // Windows has no /proc to ask: there the refusal alone is checked, here also what it cost.
  if (before >= 0) {
    EXPECT_LT(PeakResidentKilobytes() - before, 16 * 1024);
  }
}

}  // namespace
