// Loads the built music module with DUMB, as the main edition does, and plays each of the four
// tunes from its order for two rounds: it must sound, keep to its own orders, set its own speed
// and tempo, and come back to its first order instead of running on into the next tune.
#include <gtest/gtest.h>

#include <dumb.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const std::string ModulePath = std::string(QUARVEL_DATA_DIR) + "/music/quarvel.xm";
const int Rate = 22050;  // position handling does not depend on the rate; this keeps it quick
const int ChunkFrames = Rate / 10;

struct Tune {
  int firstOrder, lastOrder, speed, tempo;
};
const Tune Tunes[] = {{0, 3, 6, 120}, {31, 34, 5, 132}, {52, 55, 6, 112}, {80, 83, 6, 140}};

class ModuleTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { dumb_register_stdfiles(); }
  void SetUp() override {
    duh_ = dumb_load_xm(ModulePath.c_str());
    ASSERT_NE(duh_, nullptr) << ModulePath;
  }
  void TearDown() override {
    if (duh_) unload_duh(duh_);
  }
  DUH* duh_ = nullptr;
};

TEST_F(ModuleTest, IsNoImpulseTrackerFile) {
  // The game tries the IT loader first; it must turn the file down.
  DUH* asIt = dumb_load_it(ModulePath.c_str());
  EXPECT_EQ(asIt, nullptr);
  if (asIt) unload_duh(asIt);
}

TEST_F(ModuleTest, EachTuneSoundsAndLoopsOnItself) {
  for (const Tune& tune : Tunes) {
    SCOPED_TRACE("tune at order " + std::to_string(tune.firstOrder));
    DUH_SIGRENDERER* renderer = dumb_it_start_at_order(duh_, 2, tune.firstOrder);
    ASSERT_NE(renderer, nullptr);
    DUMB_IT_SIGRENDERER* it = duh_get_it_sigrenderer(renderer);
    std::vector<short> samples(ChunkFrames * 2);
    double sumSquares = 0;
    long frames = 0;
    int peak = 0;
    bool reachedLast = false, checkedSpeed = false;
    int loops = 0;
    for (int chunk = 0; chunk < 10 * 150 && loops < 2; ++chunk) {
      long got = duh_render(renderer, 16, 0, 1.0f, 65536.0f / Rate, ChunkFrames, samples.data());
      ASSERT_EQ(got, ChunkFrames);
      if (!checkedSpeed) {
        EXPECT_EQ(dumb_it_sr_get_speed(it), tune.speed);
        EXPECT_EQ(dumb_it_sr_get_tempo(it), tune.tempo);
        checkedSpeed = true;
      }
      for (short s : samples) {
        sumSquares += double(s) * s;
        peak = std::max(peak, std::abs(int(s)));
      }
      frames += got;
      int order = dumb_it_sr_get_current_order(it);
      ASSERT_GE(order, tune.firstOrder);
      ASSERT_LE(order, tune.lastOrder);
      reachedLast = reachedLast || order == tune.lastOrder;
      if (reachedLast && order == tune.firstOrder) {
        ++loops;
        reachedLast = false;
      }
    }
    EXPECT_EQ(loops, 2) << "the tune did not jump back to its first order twice";
    double rms = std::sqrt(sumSquares / (frames * 2));
    EXPECT_GT(rms, 1000) << "too quiet";
    EXPECT_LT(peak, 32000) << "no headroom against clipping";
    duh_end_sigrenderer(renderer);
  }
}

}  // namespace
