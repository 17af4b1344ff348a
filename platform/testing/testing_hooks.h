// Test-only hooks into the layer: inject input as SDL events, answer message boxes, read presented frames,
// simulate focus changes, fake the generic renderer and a missing performance counter, attach joysticks.
// They drive the real layer; nothing here replaces its logic.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

namespace test_hooks {

// Input arrives as real SDL events for the window, so it is translated like a key or mouse of the user.
void InjectKey(HWND window, UINT virtualKey, bool down);
void InjectMouseMove(HWND window, int clientX, int clientY);
void InjectMouseButton(HWND window, int button, bool down, int clicks = 1);  // 1 left, 2 right, 3 middle
void InjectWheel(HWND window, int notches);
void InjectCloseRequest(HWND window);  // the window's close box
void SimulateFocusLoss(HWND window);
void SimulateFocusGain(HWND window);
// How many times a GetMessageA has found nothing to take and begun to wait: a test that acts once
// another thread waits for messages polls for it to grow.
unsigned MessageWaitsBegun();

// Message boxes: every later box is answered with answer and recorded instead of being shown.
struct ShownMessageBox {
  HWND owner;
  std::string text;
  std::string caption;
};
void AnswerMessageBoxes(int answer);
void StopAnsweringMessageBoxes();
std::vector<ShownMessageBox>& ShownMessageBoxes();

// Presented frames: enable capture, then read what the last SwapBuffers showed (0xAARRGGBB, top row first).
struct Frame {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};
void CapturePresentedFrames(bool on);
bool ReadPresentedFrame(Frame* frame);  // the off-screen picture as rendered (800 x 600 for the game)
bool ReadWindowFrame(Frame* frame);     // the same picture as scaled into the window
// True while the window's surface holds the only copy of a primary surface's last straight copy.
bool WindowHoldsPicture(HWND window);
// The window's size as SDL has it, which a move or resize reaches once the layer has passed it on.
struct WindowSize {
  int width = 0;
  int height = 0;
};
WindowSize SdlWindowSize(HWND window);

// Renderer and clock switches.
void ReportGenericRenderer(bool on);  // GL_VENDOR / GL_RENDERER read as the generic software renderer
void SetPerformanceCounterMissing(bool missing);
void ForceHeadless(bool headless);  // treat the desktop as having no window manager (windows count as focused)

// Virtual joysticks seen by the joy* calls; returns the joystick id (0, 1, ...) or -1.
int AttachJoystick();
void SetJoystickAxis(int id, int axis, int16_t value);
void SetJoystickButton(int id, int button, bool down);
void DetachJoysticks();

// Puts the layer back to its start state between tests: hooks off, windows destroyed, queue and keys empty.
void ResetLayer();

}  // namespace test_hooks
