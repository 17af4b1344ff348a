// A classic display on the real layer with the generated pictures, in a window unless a test asks for
// full screen, for the tests of drawing, the curtains, the screens and the stage picture.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "game/core/platform_ops.h"

class ClassicDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  bool fullScreen = false;  // set in a derived fixture's constructor
};

// The pixel value at (x, y) of the picture's surface.
uint32_t PixelAt(PictureHandle picture, int x, int y);
