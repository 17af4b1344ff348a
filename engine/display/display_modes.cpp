// Display-mode changes with their fall-back without a frequency, shared by the OpenGL and Direct3D displays.
#include "engine/display/display_modes.h"

bool DisplayModeSwitch::Change(int16_t width, int16_t height, int16_t depth, bool rereadBeforeRetry) {
  if (depth <= 0) depth = 16;
  // While a mode of ours is in force (the activation that follows opening sets it again), the mode in use is
  // ours: keep the one saved before, so that Restore still brings the desktop back.
  if (!ownModeSet) EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &savedMode);
  DEVMODEA request = {};
  static_assert(sizeof request == 156, "DEVMODEA is 156 bytes on Windows");
  request.dmSize = sizeof request;
  request.dmBitsPerPel = DWORD(depth);
  // Without a size only the colour depth changes; the sizes given still travel in the request.
  request.dmPelsWidth = DWORD(int32_t(width));
  request.dmPelsHeight = DWORD(int32_t(height));
  const bool sized = width > 0 && height > 0;
  request.dmFields = DM_BITSPERPEL | DM_DISPLAYFREQUENCY | (sized ? DM_PELSWIDTH | DM_PELSHEIGHT : 0);
  request.dmDisplayFrequency = sized ? 75 : savedMode.dmDisplayFrequency;
  if (ChangeDisplaySettingsA(&request, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL) {
    if (rereadBeforeRetry && !ownModeSet) EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &savedMode);
    request.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
    if (ChangeDisplaySettingsA(&request, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL) return false;
  }
  ownModeSet = true;
  return true;
}

void DisplayModeSwitch::Restore() {
  ChangeDisplaySettingsA(&savedMode, CDS_FULLSCREEN);
  ownModeSet = false;
}

void ListEnumeratedDisplayModes(DisplayModeCallback callback) {
  static DisplayModeInfo record;
  if (!callback) return;
  DEVMODEA mode = {};
  static_assert(sizeof mode == 156, "DEVMODEA is 156 bytes on Windows");
  mode.dmSize = sizeof mode;
  for (DWORD index = 0; EnumDisplaySettingsA(nullptr, index, &mode); ++index) {
    record = {int32_t(mode.dmPelsWidth), int32_t(mode.dmPelsHeight), int32_t(mode.dmBitsPerPel),
              int32_t(mode.dmDisplayFrequency)};
    if (!callback(&record)) return;
  }
}
