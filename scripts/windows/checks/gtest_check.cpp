// A GoogleTest case with a GoogleMock matcher, run by gtest_main: the test libraries link and run.
#include <vector>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

TEST(CrossBuiltTestLibraries, RunAMatcher) {
  EXPECT_THAT(std::vector<int>({1, 2, 3}), testing::ElementsAre(1, 2, 3));
}
