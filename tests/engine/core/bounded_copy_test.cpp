// The bounded copy: what lands in the buffer, and that nothing is written past it or read past the cut.
#include "engine/core/bounded_copy.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(BoundedCopy, CutsToTheRoomAndTerminates) {
  struct Case {
    const char* from;
    std::string expected;
  } cases[] = {{"abc", "abc"}, {"abcd", "abcd"}, {"abcde", "abcd"}, {"", ""}, {nullptr, ""}};
  for (const Case& c : cases) {
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    CopyBounded(buffer, 5, c.from);
    EXPECT_EQ(std::string(buffer), c.expected) << (c.from ? c.from : "null");
    EXPECT_EQ(buffer[5], '#') << "wrote past the room";
  }
}

TEST(BoundedCopy, ReadsNoFurtherThanTheCut) {
  const char unterminated[4] = {'w', 'x', 'y', 'z'};  // no terminator within reach
  char buffer[3];
  CopyBounded(buffer, unterminated);
  EXPECT_STREQ(buffer, "wx");
}

TEST(BoundedCopy, ARoomOfOneHoldsOnlyTheTerminatorAndZeroWritesNothing) {
  char buffer[2] = {'#', '#'};
  CopyBounded(buffer, 1, "long");
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(buffer[1], '#');
  buffer[0] = '#';
  CopyBounded(buffer, 0, "long");
  EXPECT_EQ(buffer[0], '#');
}
