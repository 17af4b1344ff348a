// The screenshot keys of both displays: Left Shift with Print Screen (or, where the display takes it, F12)
// writes the next "screenshot%d.tga" into the application folder.
#pragma once
#include "engine/display/display.h"

// counter numbers the display's screenshots from 1 in each run; f12Too accepts F12 in place of Print Screen.
void TakeScreenshotOnKeys(KDisplay& display, int& counter, bool f12Too);
