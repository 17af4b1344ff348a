// What an HDC is: a window's device context, or (derived from this) one over pixel memory such as a surface.
#pragma once
#include <windows.h>

struct HDC__ {
  virtual ~HDC__() = default;
  // Pixel access for device contexts over pixel memory; a window's device context has none.
  virtual COLORREF SetPixelAt(int, int, COLORREF) { return CLR_INVALID; }
  virtual COLORREF GetPixelAt(int, int) { return CLR_INVALID; }
  HWND window = nullptr;
  int pixelFormat = 0;
  bool depthBuffer = false;
};
