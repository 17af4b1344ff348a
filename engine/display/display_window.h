// The window side that the OpenGL and Direct3D displays share: their styles, the class registration, a
// window centred on the screen, the moves between windowed and full screen, and the procedure's entry
// and end.
#pragma once
#include <windows.h>

#include "engine/display/display.h"

constexpr DWORD DisplayWindowedStyle = WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD DisplayFullScreenStyle = WS_POPUP | WS_VISIBLE;
constexpr DWORD DisplayChildStyle = WS_POPUP | WS_CHILD | WS_VISIBLE;

// Registers the display class with the program's icon and sets the arrow cursor; a second display finds the
// class already there.
void RegisterDisplayClass(const char* className, WNDPROC procedure);
// Where a window of the given size stands centred on the screen.
POINT CentredOrigin(int windowWidth, int windowHeight);
// A top-level window of style whose client area is clientWidth x clientHeight, centred on the screen.
HWND CreateCentredWindow(const char* className, const char* title, DWORD style, int clientWidth,
                         int clientHeight);
// Gives the window the windowed style, centres it with a client area of clientWidth x clientHeight and updates it.
void MoveToWindowedStyle(HWND window, int clientWidth, int clientHeight);
// Gives the window the full-screen style at the top left, width x height, and updates it.
void MoveToFullScreenStyle(HWND window, int width, int height);
// The program's filter and event handler for one message, with the input module's cursor and key codes; false
// when either swallowed it.
bool PassToProgram(MessageFilter filter, EventHandler handler, HWND window, UINT message, WPARAM wParam,
                   LPARAM lParam);
// The end of every display window procedure, for the messages its back end leaves: the wheel's delta
// goes to the input module, anything else to the default procedure.
LRESULT FinishDisplayMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Takes at most one message from the queue and dispatches it: the displays handle one message a frame.
void DispatchOneMessage();
