// A fixture for the OpenGL display tests: a real windowed 800 by 600 KDisplayGL under Xvfb with Mesa,
// presented frames read back through the layer's hook, and picture files written into a scratch folder; the
// shared parts also serve the Direct3D fixture.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <string>
#include <vector>
#include <ximage.h>

#include "engine/display/display.h"
#include "engine/opengl/display_gl.h"
#include "platform/testing/testing_hooks.h"

namespace display_gl_test {

// 0xRRGGBB of a presented pixel.
inline uint32_t Rgb(const test_hooks::Frame& frame, int x, int y) { return frame.At(x, y) & 0xFFFFFF; }

inline int Channel(uint32_t rgb, int shift) { return int((rgb >> shift) & 0xFF); }

// Each channel within tolerance of the expected 0xRRGGBB.
inline ::testing::AssertionResult Near(uint32_t got, uint32_t want, int tolerance) {
  for (int shift : {16, 8, 0}) {
    if (std::abs(Channel(got, shift) - Channel(want, shift)) > tolerance)
      return ::testing::AssertionFailure() << std::hex << "got 0x" << got << ", want 0x" << want;
  }
  return ::testing::AssertionSuccess();
}

// The Windows name (drive Z:, backslashes) of a file in a scratch folder.
inline std::string WindowsPathIn(const std::string& folder, const std::string& name) {
  std::string path = "Z:" + folder + "/" + name;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

// A path in a NUL-terminated buffer the loaders may write to (they take char*; the OpenGL one lowers names
// in place).
inline std::vector<char> Writable(const std::string& path) {
  std::vector<char> writable(path.begin(), path.end());
  writable.push_back('\0');
  return writable;
}

// Writes 0xAARRGGBB pixels, top row first, as a picture file of 24 (alpha dropped) or 32 bits a pixel and
// returns its path, writable.
inline std::vector<char> WritePictureFile(const std::string& windowsPath, int w, int h,
                                          const std::vector<uint32_t>& argb, DWORD format, int bitsPerPixel) {
  const size_t bytes = size_t(bitsPerPixel / 8);
  std::vector<uint8_t> texels;
  for (uint32_t p : argb) {
    const uint8_t bgra[4] = {uint8_t(p), uint8_t(p >> 8), uint8_t(p >> 16), uint8_t(p >> 24)};
    texels.insert(texels.end(), bgra, bgra + bytes);
  }
  CxImage image;
  EXPECT_TRUE(image.CreateFromArray(texels.data(), DWORD(w), DWORD(h), DWORD(bitsPerPixel), DWORD(w) * DWORD(bytes),
                                    true));
  EXPECT_TRUE(image.Save(windowsPath.c_str(), format)) << windowsPath;
  return Writable(windowsPath);
}

// What the display fixtures share: the layer reset with presented frames captured, a scratch folder, the
// display under test (deleted at the end), presenting and clearing.
template <typename Display>
class DisplayFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    test_hooks::ResetLayer();
    test_hooks::ForceHeadless(true);
    test_hooks::CapturePresentedFrames(true);
    char pattern[] = "/tmp/display_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }

  void TearDown() override {
    delete display_;
    test_hooks::ResetLayer();
    std::system(("rm -rf '" + folder_ + "'").c_str());
  }

  // Presents what was drawn and returns the frame as shown (800 by 600, top row first).
  test_hooks::Frame Present() {
    display_->PresentFrame(false, true);
    test_hooks::Frame frame;
    EXPECT_TRUE(test_hooks::ReadPresentedFrame(&frame));
    return frame;
  }

  // Fills the screen with one colour without blending.
  void Clear(float r, float g, float b) {
    display_->SetBackgroundColor(r, g, b, 1);
    display_->SetView(0, 0, 0, 1, true);
  }

  std::string WindowsPath(const std::string& name) const { return WindowsPathIn(folder_, name); }

  Display* display_ = nullptr;
  std::string folder_;
};

class DisplayGLTest : public DisplayFixture<KDisplayGL> {
 protected:
  void SetUp() override {
    DisplayFixture::SetUp();
    if (HasFatalFailure()) return;
    display_ = static_cast<KDisplayGL*>(CreateDisplay(OpenGLBackEnd, false));
    ASSERT_NE(display_, nullptr);
    ASSERT_TRUE(display_->OpenDisplay(800, 600, 32, true, "display test"));
  }

  // A 32-bit picture file in the scratch folder; see WritePictureFile.
  std::vector<char> WritePicture(const std::string& name, int w, int h, const std::vector<uint32_t>& argb,
                                 DWORD format) {
    return WritePictureFile(WindowsPath(name), w, h, argb, format, 32);
  }
};

}  // namespace display_gl_test
