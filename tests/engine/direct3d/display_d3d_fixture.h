// A fixture for the Direct3D display tests: a real 800 by 600 KDisplayD3D under Xvfb (full screen, as the game
// opens it, on the layer's virtual display), presented frames read back through the layer's hook, and picture
// files written into a scratch folder.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <string>
#include <vector>
#include <ximage.h>

#include "engine/direct3d/display_d3d.h"
#include "engine/direct3d/graphic_d3d.h"
#include "engine/display/display.h"
#include "platform/testing/testing_hooks.h"
#include "tests/engine/opengl/display_gl_fixture.h"

namespace display_d3d_test {

// The pixel helpers of the OpenGL display tests serve here too.
using display_gl_test::Near;
using display_gl_test::Rgb;

class DisplayD3DTest : public display_gl_test::DisplayFixture<KDisplayD3D> {
 protected:
  void SetUp() override {
    DisplayFixture::SetUp();
    if (HasFatalFailure()) return;
    Open(false);
  }

  void Open(bool depthBuffer, int16_t depth = 32) {
    delete display_;
    display_ = static_cast<KDisplayD3D*>(CreateDisplay(Direct3DBackEnd, depthBuffer));
    ASSERT_NE(display_, nullptr);
    ASSERT_TRUE(display_->OpenDisplay(800, 600, depth, false, "display test"));
  }

  // A 24-bit BMP in the scratch folder; see WritePictureFile.
  std::vector<char> WritePicture(const std::string& name, int w, int h, const std::vector<uint32_t>& argb) {
    return display_gl_test::WritePictureFile(WindowsPath(name), w, h, argb, CXIMAGE_FORMAT_BMP, 24);
  }
};

}  // namespace display_d3d_test
