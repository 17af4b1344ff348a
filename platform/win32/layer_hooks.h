// Switches inside the layer that only the test hooks (platform/testing/) turn; the layer reads them.
#pragma once
#include <stdint.h>

#include <functional>
#include <string>
#include <vector>
#include <win_types.h>

namespace platform {

// A message box about to be shown; the answer given replaces the user's click.
using MessageBoxAnswerer = std::function<int(HWND owner, const std::string& text, const std::string& caption)>;

struct LayerHooks {
  MessageBoxAnswerer answerMessageBox;  // set: boxes are answered here and never shown
  bool reportGenericRenderer = false;   // glGetString reports the generic software renderer
  bool performanceCounterMissing = false;
  int forceHeadless = -1;                // -1 detect, 0 window manager present, 1 no window manager
  bool capturePresentedFrames = false;  // SwapBuffers keeps a copy of what it presented
};

LayerHooks& Hooks();

// One presented picture: pixels 0xAARRGGBB, top row first.
struct CapturedFrame {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// The last picture SwapBuffers presented: as rendered (off-screen size) and as scaled into the window.
CapturedFrame& LastRenderedFrame();
CapturedFrame& LastWindowFrame();

}  // namespace platform
