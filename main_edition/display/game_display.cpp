// InitializeDdraw: the display back end is decided once here; only the unaccelerated OpenGL display of
// the fall-back is ever deleted.
#include "main_edition/display/game_display.h"

#include "game/core/game_globals.h"

KDisplay* GameDisplay = nullptr;

namespace {

constexpr int16_t DisplayDepth = 32;
constexpr int FrameRateCap = 60;
const char WindowTitle[] = "Trevolian 2";

// A display of the back end, opened full screen; none when it cannot be made or opened.
bool MakeDisplay(DisplayBackEnd backEnd) {
  GameDisplay = CreateDisplay(backEnd, false);
  if (!GameDisplay) return false;
  return GameDisplay->OpenDisplay(ScreenWidth, ScreenHeight, DisplayDepth, false, WindowTitle);
}

}  // namespace

bool InitializeDdraw() {
  if (!MakeDisplay(OpenGLBackEnd)) return false;
  if (!GameDisplay->IsAccelerated()) {
    delete GameDisplay;
    GameDisplay = nullptr;
    if (!MakeDisplay(Direct3DBackEnd)) return false;
  }
  GameDisplay->SetFrameRateCap(FrameRateCap);
  GameDisplay->SetBackgroundColor(0, 0, 0, 1.0f);
  return true;
}
