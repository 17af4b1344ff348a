// Loads the built music module with DUMB, as the main edition does, and plays each of the four
// tunes from its order through one round: it must set its own speed and tempo, last at least two
// minutes, play every order of its own range and no other, jump back to its own first order, and
// sound throughout without clipping.
#include <gtest/gtest.h>

#include <dumb.h>

#include <algorithm>
#include <string>

#include "tests/tools/module_tune_round.h"

namespace {

const std::string ModulePath = std::string(QUARVEL_DATA_DIR) + "/music/quarvel.xm";
const int Rate = 22050;  // position handling does not depend on the rate; this keeps it quick

struct Tune {
  int firstOrder, speed, tempo;
};
const Tune Tunes[] = {{0, 6, 112}, {31, 6, 88}, {52, 6, 150}, {80, 5, 110}};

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

TEST_F(ModuleTest, EachTuneFillsItsOrdersForTwoMinutesAndLoopsOnItself) {
  const int orderCount = dumb_it_sd_get_n_orders(duh_get_it_sigdata(duh_));
  for (size_t t = 0; t < std::size(Tunes); ++t) {
    const Tune& tune = Tunes[t];
    const int lastOrder = t + 1 < std::size(Tunes) ? Tunes[t + 1].firstOrder - 1 : orderCount - 1;
    SCOPED_TRACE("tune at order " + std::to_string(tune.firstOrder));
    TuneRound round = PlayTuneRound(duh_, tune.firstOrder, Rate, 600);
    EXPECT_EQ(round.speed, tune.speed);
    EXPECT_EQ(round.tempo, tune.tempo);
    ASSERT_EQ(round.jumpedTo, tune.firstOrder) << "the tune did not jump back to its first order";
    EXPECT_GE(round.seconds, 120.0) << "a round is under two minutes";
    // Every order of the range is played, so none is filler, and none outside it.
    EXPECT_EQ(int(round.orders.size()), lastOrder - tune.firstOrder + 1);
    EXPECT_EQ(*round.orders.begin(), tune.firstOrder);
    EXPECT_EQ(*round.orders.rbegin(), lastOrder);
    EXPECT_GT(round.rms, 1000) << "too quiet";
    EXPECT_LT(round.peak, 32000) << "no headroom against clipping";
    auto quietest = std::min_element(round.windowRms.begin(), round.windowRms.end());
    ASSERT_NE(quietest, round.windowRms.end());
    EXPECT_GT(*quietest, 250) << "near silence " << RoundWindowSeconds * (quietest - round.windowRms.begin())
                              << " s into the tune";
  }
}

}  // namespace
