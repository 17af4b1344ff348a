// The display of the classic tests: window, DirectDraw and the start-up pictures, silent.
#include "tests/classic/display/classic_display_fixture.h"

#include <ddraw.h>
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "classic/display/ddraw_display.h"
#include "classic/display/surface_handles.h"
#include "classic/display/surface_restore.h"
#include "classic/program/data_path.h"
#include "classic/program/frame_time.h"
#include "classic/program/game_window.h"
#include "classic/sound/sound_ops.h"
#include "classic/transitions/blocking_curtains.h"
#include "game/core/game_globals.h"
#include "game/files/settings_file_fields.h"
#include "game/sound/sound_table.h"
#include "platform/testing/testing_hooks.h"

// State is reset first so that no earlier test's globals leak in. Message boxes are answered with
// IDOK so a failing load cannot block the test. FullScreenSetting is set before the window and
// DirectDraw are made.
void ClassicDisplayTest::SetUp() {
  test_hooks::ResetLayer();
  test_hooks::AnswerMessageBoxes(IDOK);
  ResetGameModule();
  ResetFrameTime();
  ResetClassicSound();
  CurtainPending = 0;
  SoundEnabled = false;
  // The trailing slash matters because data paths such as "gfx/pres.bmp" are appended to
  // ProgramFolder directly.
  std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s/", QUARVEL_TEST_GAME_DIR);
  FullScreenSetting = fullScreen ? 1 : 0;
  GameWindow = CreateGameWindow(GetModuleHandleA(nullptr));
  ASSERT_NE(GameWindow, nullptr);
  ShowWindow(GameWindow, SW_SHOW);
  ASSERT_TRUE(InitializeDdraw(GameWindow));
  ASSERT_TRUE(LoadSurfaces(GameWindow));
  ASSERT_EQ(GameState, StateTitleMenu);
  // Any box shown during start-up fails the test; the first box's text is read only on failure,
  // when the list is not empty.
  ASSERT_TRUE(test_hooks::ShownMessageBoxes().empty()) << test_hooks::ShownMessageBoxes()[0].text;
}

void ClassicDisplayTest::TearDown() {
  // Device objects are released while the window they were made for still exists.
  ReleaseDeviceObjects(GameWindow);
  DestroyWindow(GameWindow);
  GameWindow = nullptr;
  test_hooks::ResetLayer();
}

// Locks the whole surface and copies dwRGBBitCount/8 bytes into the first bytes of value. The
// offset is y rows of lPitch bytes plus x pixels; at 16 bits with pitch 1280, (3, 2) is at 2 ×
// 1280 + 3 × 2 = 2566. A missing surface or a failed Lock also gives 0, so 0 may not be a real
// pixel.
uint32_t PixelAt(PictureHandle picture, int x, int y) {
  IDirectDrawSurface* surface = AsSurface(picture);
  if (surface == nullptr) return 0;
  DDSURFACEDESC description = SurfaceDescription(0, 0);
  if (surface->Lock(nullptr, &description, DDLOCK_WAIT, nullptr) != DD_OK) return 0;
  const int bytes = static_cast<int>(description.ddpfPixelFormat.dwRGBBitCount / 8);
  uint32_t value = 0;
  std::memcpy(&value, static_cast<const uint8_t*>(description.lpSurface) + y * description.lPitch + x * bytes,
              static_cast<size_t>(bytes));
  surface->Unlock(nullptr);
  return value;
}
