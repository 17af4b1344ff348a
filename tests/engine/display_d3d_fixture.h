// A fixture for the Direct3D display tests: a real 800 by 600 KDisplayD3D under Xvfb (full screen, as the game
// opens it, on the layer's virtual display), presented frames read back through the layer's hook, and picture
// files written into a scratch folder.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "display.h"
#include "display_gl_fixture.h"
#include "display_d3d.h"
#include "graphic_d3d.h"
#include "testing_hooks.h"
#include "ximage.h"

namespace display_d3d_test {

// The pixel helpers of the OpenGL display tests serve here too.
using display_gl_test::Near;
using display_gl_test::Rgb;

class DisplayD3DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_hooks::ResetLayer();
    test_hooks::ForceHeadless(true);
    test_hooks::CapturePresentedFrames(true);
    char pattern[] = "/tmp/display_d3d_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    Open(false);
  }

  void TearDown() override {
    delete display_;
    test_hooks::ResetLayer();
    std::system(("rm -rf '" + folder_ + "'").c_str());
  }

  void Open(bool depthBuffer, int16_t depth = 32) {
    delete display_;
    display_ = static_cast<KDisplayD3D*>(CreateDisplay(0, depthBuffer));
    ASSERT_NE(display_, nullptr);
    ASSERT_TRUE(display_->OpenDisplay(800, 600, depth, false, "display test"));
  }

  test_hooks::Frame Present() {
    display_->PresentFrame(false, true);
    test_hooks::Frame frame;
    EXPECT_TRUE(test_hooks::ReadPresentedFrame(&frame));
    return frame;
  }

  void Clear(float r, float g, float b) {
    display_->SetBackgroundColor(r, g, b, 1);
    display_->SetView(0, 0, 0, 1, true);
  }

  // A 24-bit BMP in the scratch folder; see WritePictureFile.
  std::vector<char> WritePicture(const std::string& name, int w, int h, const std::vector<uint32_t>& argb) {
    return display_gl_test::WritePictureFile(display_gl_test::WindowsPathIn(folder_, name), w, h, argb,
                                             CXIMAGE_FORMAT_BMP, 24);
  }

  KDisplayD3D* display_ = nullptr;
  std::string folder_;
};

}  // namespace display_d3d_test
