// The classic game window: its class, procedure and handle, and the release of the DirectX objects.
#pragma once

#include <windows.h>

extern HWND GameWindow;

// Registers the class "QUARVEL" and creates the window with an 800 x 600 client area; none on failure.
HWND CreateGameWindow(HINSTANCE instance);

LRESULT CALLBACK GameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Releases the keyboard devices, then the six surfaces and the DirectDraw object; a second call
// finds nothing left to release.
void ReleaseDeviceObjects(HWND window);
