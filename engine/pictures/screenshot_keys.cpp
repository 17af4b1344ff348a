// Numbered TGA screenshots on key presses, shared by the OpenGL and Direct3D displays.
#include "engine/pictures/screenshot_keys.h"

#include <cstdio>

#include "engine/files/app_folder.h"
#include "engine/input/user_input.h"

void TakeScreenshotOnKeys(KDisplay& display, int& counter, bool f12Too) {
  if (!KUserInput::IsKeyDown(KeyLeftShift)) return;
  if (!KUserInput::IsKeyDown(KeyPrintScreen) && !(f12Too && KUserInput::IsKeyDown(KeyF12))) return;
  static char name[260];
  ++counter;
  std::snprintf(name, sizeof name, "screenshot%d.tga", counter);
  display.SaveScreenImage(MakeAppPath(name), ScreenImageTga, 0, 0);
  KUserInput::WaitKeyRelease(KeyPrintScreen);
  KUserInput::WaitKeyRelease(KeyLeftShift);
}
