// Display modes without switching the monitor: the desktop's mode plus 640x480, 800x600 and 1024x768, each at
// 16 and 32 bits and 60 and 75 Hz. A change only alters what the layer reports and how windows are shown.
#include "platform/win32/windows/virtual_display.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/win32/windows/sdl_session.h"
#include "platform/win32/windows/window_system.h"

namespace {

// A change request must name at least one of these fields, and every listed mode carries all four.
const DWORD ModeFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;

DEVMODEA MakeMode(DWORD width, DWORD height, DWORD bits, DWORD frequency) {
  DEVMODEA mode = DEVMODEA();
  mode.dmSize = sizeof(DEVMODEA);
  mode.dmFields = ModeFields;
  mode.dmPelsWidth = width;
  mode.dmPelsHeight = height;
  mode.dmBitsPerPel = bits;
  mode.dmDisplayFrequency = frequency;
  return mode;
}

// The desktop mode is read from SDL display 0 once and then cached. The depth is always 32, and a
// refresh rate of 0 becomes 60. If SDL cannot start or reports no width, the mode is 1024x768, 32
// bits, 60 Hz.
DEVMODEA Desktop() {
  static bool known = false;
  static DEVMODEA desktop;
  if (!known) {
    known = true;
    SDL_DisplayMode sdlMode;
    if (platform::EnsureSdl() && SDL_GetDesktopDisplayMode(0, &sdlMode) == 0 && sdlMode.w > 0) {
      desktop = MakeMode(DWORD(sdlMode.w), DWORD(sdlMode.h), 32, sdlMode.refresh_rate > 0 ? sdlMode.refresh_rate : 60);
    } else {
      desktop = MakeMode(1024, 768, 32, 60);
    }
  }
  return desktop;
}

// The list is built on the first call, and the desktop's size and frequency are added only when
// missing. A 1920x1080 desktop at 60 Hz gives 4 sizes × 2 depths × 2 rates = 16 modes; at 144 Hz
// it gives 4 × 2 × 3 = 24. The nesting order of size, depth, then rate fixes the indexes
// EnumDisplaySettingsA answers.
const std::vector<DEVMODEA>& ModeList() {
  static std::vector<DEVMODEA> modes;
  if (modes.empty()) {
    DEVMODEA desktop = Desktop();
    std::vector<std::pair<DWORD, DWORD>> sizes = {{640, 480}, {800, 600}, {1024, 768}};
    if (std::find(sizes.begin(), sizes.end(), std::make_pair(desktop.dmPelsWidth, desktop.dmPelsHeight)) == sizes.end())
      sizes.emplace_back(desktop.dmPelsWidth, desktop.dmPelsHeight);
    std::vector<DWORD> frequencies = {60, 75};
    if (std::find(frequencies.begin(), frequencies.end(), desktop.dmDisplayFrequency) == frequencies.end())
      frequencies.push_back(desktop.dmDisplayFrequency);
    for (auto size : sizes)
      for (DWORD bits : {16u, 32u})
        for (DWORD frequency : frequencies) modes.push_back(MakeMode(size.first, size.second, bits, frequency));
  }
  return modes;
}

// currentMode means something only while currentSet is true; otherwise the desktop's mode is
// reported.
DEVMODEA currentMode;
bool currentSet = false;

}  // namespace

namespace platform {

DEVMODEA CurrentDisplayMode() { return currentSet ? currentMode : Desktop(); }

void ResetDisplayMode() {
  currentSet = false;
  UpdateFullScreenWindows();
}

}  // namespace platform

BOOL EnumDisplaySettingsA(LPCSTR, DWORD modeIndex, LPDEVMODEA mode) {
  if (!mode) return FALSE;
  WORD size = mode->dmSize;
  if (modeIndex == ENUM_CURRENT_SETTINGS) {
    *mode = platform::CurrentDisplayMode();
  } else if (modeIndex == ENUM_REGISTRY_SETTINGS) {
    *mode = Desktop();
  } else if (modeIndex < ModeList().size()) {
    *mode = ModeList()[modeIndex];
  } else {
    return FALSE;
  }
  // The caller's dmSize replaces the copied one, unless the caller passed 0.
  if (size) mode->dmSize = size;
  return TRUE;
}

LONG ChangeDisplaySettingsA(LPDEVMODEA mode, DWORD flags) {
  if (!mode) {
    // A null mode returns to the desktop's mode, unless the call only tests.
    if (!(flags & CDS_TEST)) platform::ResetDisplayMode();
    return DISP_CHANGE_SUCCESSFUL;
  }
  if (!(mode->dmFields & ModeFields)) return DISP_CHANGE_BADMODE;
  // Fields the request omits keep the current mode's values. Asking only for 800x600 while at
  // 1024x768x16 looks for 800x600x16. With no frequency given, the first listed match wins, which
  // is 60 Hz.
  DEVMODEA wanted = platform::CurrentDisplayMode();
  if (mode->dmFields & DM_PELSWIDTH) wanted.dmPelsWidth = mode->dmPelsWidth;
  if (mode->dmFields & DM_PELSHEIGHT) wanted.dmPelsHeight = mode->dmPelsHeight;
  if (mode->dmFields & DM_BITSPERPEL) wanted.dmBitsPerPel = mode->dmBitsPerPel;
  bool anyFrequency = !(mode->dmFields & DM_DISPLAYFREQUENCY);
  if (!anyFrequency) wanted.dmDisplayFrequency = mode->dmDisplayFrequency;
  for (const DEVMODEA& m : ModeList()) {
    if (m.dmPelsWidth == wanted.dmPelsWidth && m.dmPelsHeight == wanted.dmPelsHeight &&
        m.dmBitsPerPel == wanted.dmBitsPerPel && (anyFrequency || m.dmDisplayFrequency == wanted.dmDisplayFrequency)) {
      // CDS_TEST only checks that the mode exists; no other flag changes the outcome.
      if (flags & CDS_TEST) return DISP_CHANGE_SUCCESSFUL;
      currentMode = m;
      currentSet = true;
      // Each window re-decides full screen against the new size.
      platform::UpdateFullScreenWindows();
      return DISP_CHANGE_SUCCESSFUL;
    }
  }
  return DISP_CHANGE_BADMODE;
}
