// The GDI side the programs touch: window device contexts, stock brushes and pixel access that device
// contexts over pixel memory provide.
#include <windows.h>

#include "platform/win32/windows/window_system.h"

struct HGDIOBJ__ {
  int id;
};

HDC GetDC(HWND window) {
  static HDC__ screen;
  if (!window) return &screen;
  return platform::IsLiveWindow(window) ? &window->dc : nullptr;
}

int ReleaseDC(HWND, HDC dc) { return dc ? 1 : 0; }

HGDIOBJ GetStockObject(int object) {
  static HGDIOBJ__ stock[6] = {{0}, {1}, {2}, {3}, {4}, {5}};
  return object >= 0 && object < 6 ? &stock[object] : nullptr;
}

HBRUSH GetSysColorBrush(int index) {
  static HGDIOBJ__ systemBrushes[32];
  return index >= 0 && index < 32 ? reinterpret_cast<HBRUSH>(&systemBrushes[index]) : nullptr;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) { return dc ? dc->SetPixelAt(x, y, color) : CLR_INVALID; }

COLORREF GetPixel(HDC dc, int x, int y) { return dc ? dc->GetPixelAt(x, y) : CLR_INVALID; }
