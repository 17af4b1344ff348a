// Numbered TGA screenshots on key presses, shared by the OpenGL and Direct3D displays.
#include "pictures/screenshot_keys.h"

#include <cstdio>

#include "files/app_folder.h"
#include "input/user_input.h"

namespace {
constexpr KeyCode LeftShiftKey = 5, F12Key = 21, PrintScreenKey = 97;
}

void TakeScreenshotOnKeys(KDisplay& display, int& counter, bool f12Too) {
  if (!KUserInput::IsKeyDown(LeftShiftKey)) return;
  if (!KUserInput::IsKeyDown(PrintScreenKey) && !(f12Too && KUserInput::IsKeyDown(F12Key))) return;
  static char name[260];
  ++counter;
  std::snprintf(name, sizeof name, "screenshot%d.tga", counter);
  display.SaveScreenImage(MakeAppPath(name), 2, 0, 0);
  KUserInput::WaitKeyRelease(PrintScreenKey);
  KUserInput::WaitKeyRelease(LeftShiftKey);
}
