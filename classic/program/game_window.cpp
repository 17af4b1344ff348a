// The game window and its procedure: closing quits the game, activation acquires the keyboard.
#include "classic/program/game_window.h"

#include <initializer_list>

#include "classic/display/ddraw_display.h"
#include "classic/display/surface_handles.h"
#include "classic/input/input_mapping.h"
#include "game/core/game_globals.h"

// Null until RunClassicProgram creates the window. ReportInternalError without an owner uses this
// handle.
HWND GameWindow = nullptr;

namespace {

// The same number as GameIconId in launcher_ids.h.
constexpr int IconResource = 107;
// One style serves both AdjustWindowRect and CreateWindowA, so the client area comes out exactly
// 800 x 600.
constexpr DWORD WindowStyle = WS_OVERLAPPEDWINDOW;

// Clears the handle so a later release of the same surface is skipped.
void ReleaseSurface(PictureHandle& picture) {
  if (IDirectDrawSurface* surface = AsSurface(picture)) surface->Release();
  picture = nullptr;
}

}  // namespace

HWND CreateGameWindow(HINSTANCE instance) {
  WNDCLASSA windowClass = {};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = GameWindowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IconResource));
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
  windowClass.lpszMenuName = "QUARVEL";
  windowClass.lpszClassName = "QUARVEL";
  RegisterClassA(&windowClass);
  // The wanted client area, which AdjustWindowRect grows by the border and caption into the outer
  // size passed to CreateWindowA.
  RECT rect = {0, 0, ScreenWidth, ScreenHeight};
  AdjustWindowRect(&rect, WindowStyle, FALSE);
  return CreateWindowA("QUARVEL", "QUARVEL", WindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, rect.right - rect.left,
                       rect.bottom - rect.top, nullptr, nullptr, instance, nullptr);
}

LRESULT CALLBACK GameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // The devices are released before the quit message is posted.
    case WM_DESTROY:
      ReleaseDeviceObjects(window);
      PostQuitMessage(0);
      return 0;
    case WM_CLOSE:
      // Falls through to DefWindowProcA, which destroys the window on WM_CLOSE, so WM_DESTROY
      // follows.
      GameState = StateQuit;
      break;
    case WM_ACTIVATEAPP:
      // A nonzero wParam means the application is being activated.
      if (LOWORD(wParam) != 0) {
        AcquireInput();
      } else {
        UnacquireInput();
      }
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void ReleaseDeviceObjects(HWND) {
  ReleaseInput();
  // Input is released even when there is no DirectDraw object.
  if (DirectDrawObject == nullptr) return;
  for (PictureHandle* picture : {&BackBufferSurface, &PrimarySurface, &BackgroundSurface, &SpriteSurface,
                                 &EpisodeBackgroundSurface, &TileSheetSurface}) {
    ReleaseSurface(*picture);
  }
  // The DirectDraw object is released only after the surfaces.
  DirectDrawObject->Release();
  DirectDrawObject = nullptr;
}
