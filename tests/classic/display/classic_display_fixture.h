// A windowed classic display on the real layer with the generated pictures, for the tests of the
// curtains and the stage picture, and pixel reads of its surfaces.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "core/platform_ops.h"

class ClassicDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// The pixel value at (x, y) of the picture's surface.
uint32_t PixelAt(PictureHandle picture, int x, int y);
