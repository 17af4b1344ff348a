// The test hooks: input and focus changes pushed as SDL events for the layer to translate, and the switches
// of layer_hooks.h.
#include "platform/testing/testing_hooks.h"

#include <SDL.h>

#include <vector>

#include "platform/win32/input/cursor.h"
#include "platform/win32/input/joystick.h"
#include "platform/win32/input/key_state.h"
#include "platform/win32/layer_hooks.h"
#include "platform/win32/windows/message_queue.h"
#include "platform/win32/windows/sdl_event_translation.h"
#include "platform/win32/windows/sdl_session.h"
#include "platform/win32/windows/virtual_display.h"
#include "platform/win32/windows/window_system.h"

namespace test_hooks {
namespace {

// Returns 0 for a window that is not live, which matches no SDL window.
Uint32 WindowId(HWND window) { return platform::IsLiveWindow(window) ? SDL_GetWindowID(window->sdl) : 0; }

// Client coordinates -> SDL window points, through the same presentation the layer maps back.
void ClientToWindowPoint(HWND window, int clientX, int clientY, int* x, int* y) {
  SDL_Rect r = platform::PresentationRect(window);
  RECT client;
  GetClientRect(window, &client);
  // Maps the client point into the presentation rectangle, using 64-bit products so they cannot
  // overflow. For example, an 800 x 600 client shown at x 80, width 1440, height 1080 turns (400,
  // 300) into drawable (800, 540). On a drawable of 1600 x 1080 and a window of 800 x 540 points,
  // that becomes (400, 270). A zero client width or height leaves that coordinate unscaled.
  int dx = r.x + (client.right > 0 ? int(int64_t(clientX) * r.w / client.right) : clientX);
  int dy = r.y + (client.bottom > 0 ? int(int64_t(clientY) * r.h / client.bottom) : clientY);
  // Starting at 1 keeps the divisions defined if SDL leaves a size unwritten.
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window->sdl, &ww, &wh);
  SDL_GL_GetDrawableSize(window->sdl, &dw, &dh);
  *x = dw > 0 ? int(int64_t(dx) * ww / dw) : dx;
  *y = dh > 0 ? int(int64_t(dy) * wh / dh) : dy;
}

void PushWindowEvent(HWND window, Uint8 kind) {
  SDL_Event e = SDL_Event();
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = WindowId(window);
  e.window.event = kind;
  // Tags the event with the layer's InjectedFocusTag.
  e.window.data1 = platform::InjectedFocusTag;
  SDL_PushEvent(&e);
}

// Each opened virtual joystick is kept open until DetachJoysticks; the index is the id
// AttachJoystick returned.
std::vector<std::pair<int, SDL_Joystick*>> virtualJoysticks;  // device index, opened joystick

}  // namespace

void InjectKey(HWND window, UINT virtualKey, bool down) {
  SDL_Scancode scancode = platform::ScancodeForVirtualKey(virtualKey);
  // Keys with no scancode are dropped without an error, and SDL must be running before an event
  // can be pushed.
  if (scancode == SDL_SCANCODE_UNKNOWN || !platform::EnsureSdl()) return;
  SDL_Event e = SDL_Event();
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = WindowId(window);
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = scancode;
  e.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
  SDL_PushEvent(&e);
}

void InjectMouseMove(HWND window, int clientX, int clientY) {
  if (!platform::IsLiveWindow(window)) return;
  SDL_Event e = SDL_Event();
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = WindowId(window);
  ClientToWindowPoint(window, clientX, clientY, &e.motion.x, &e.motion.y);
  SDL_PushEvent(&e);
}

void InjectMouseButton(HWND window, int button, bool down, int clicks) {
  // Only 1 to 3 are accepted: button 2 picks the table's second entry, SDL_BUTTON_RIGHT.
  if (!platform::IsLiveWindow(window) || button < 1 || button > 3) return;
  static const Uint8 SdlButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
  POINT cursor;
  GetCursorPos(&cursor);
  // The press lands wherever the cursor is now, so a test moves the mouse first to choose the
  // spot.
  ScreenToClient(window, &cursor);
  SDL_Event e = SDL_Event();
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = WindowId(window);
  e.button.button = SdlButtons[button - 1];
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  // Click counts above 255 wrap when narrowed to Uint8.
  e.button.clicks = Uint8(clicks);
  ClientToWindowPoint(window, int(cursor.x), int(cursor.y), &e.button.x, &e.button.y);
  SDL_PushEvent(&e);
}

// Liveness is not checked: a dead window sends the event with window id 0.
void InjectWheel(HWND window, int notches) {
  SDL_Event e = SDL_Event();
  e.type = SDL_MOUSEWHEEL;
  e.wheel.windowID = WindowId(window);
  e.wheel.y = notches;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  SDL_PushEvent(&e);
}

void InjectCloseRequest(HWND window) { PushWindowEvent(window, SDL_WINDOWEVENT_CLOSE); }
void SimulateFocusLoss(HWND window) { PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST); }
void SimulateFocusGain(HWND window) { PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_GAINED); }
unsigned MessageWaitsBegun() { return platform::MessageWaitsBegun(); }

std::vector<ShownMessageBox>& ShownMessageBoxes() {
  static std::vector<ShownMessageBox> shown;
  return shown;
}

void AnswerMessageBoxes(int answer) {
  // The answer is copied into the hook, and each box is recorded before being answered. The list
  // grows until ResetLayer clears it; StopAnsweringMessageBoxes leaves it as it is.
  platform::Hooks().answerMessageBox = [answer](HWND owner, const std::string& text, const std::string& caption) {
    ShownMessageBoxes().push_back(ShownMessageBox{owner, text, caption});
    return answer;
  };
}

void StopAnsweringMessageBoxes() { platform::Hooks().answerMessageBox = nullptr; }

void CapturePresentedFrames(bool on) { platform::Hooks().capturePresentedFrames = on; }

namespace {
bool Copy(const platform::CapturedFrame& from, Frame* to) {
  // An empty capture means nothing was presented since capture began or since the last reset; the
  // target is then left untouched.
  if (!to || from.pixels.empty()) return false;
  to->width = from.width;
  to->height = from.height;
  to->pixels = from.pixels;
  return true;
}
}  // namespace

bool ReadPresentedFrame(Frame* frame) { return Copy(platform::LastRenderedFrame(), frame); }
bool ReadWindowFrame(Frame* frame) { return Copy(platform::LastWindowFrame(), frame); }
bool WindowHoldsPicture(HWND window) { return platform::IsLiveWindow(window) && window->heldPicture; }

WindowSize SdlWindowSize(HWND window) {
  WindowSize size;
  if (platform::IsLiveWindow(window) && window->sdl) SDL_GetWindowSize(window->sdl, &size.width, &size.height);
  return size;
}

void ReportGenericRenderer(bool on) { platform::Hooks().reportGenericRenderer = on; }
void SetPerformanceCounterMissing(bool missing) { platform::Hooks().performanceCounterMissing = missing; }
void ForceHeadless(bool headless) { platform::Hooks().forceHeadless = headless ? 1 : 0; }

int AttachJoystick() {
  if (!platform::EnsureSdl()) return -1;
  // A game-controller device with 2 axes, 16 buttons and no hats; SDL returns its device index,
  // which serves as the id.
  int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 16, 0);
  if (index < 0) return -1;
  SDL_Joystick* joystick = SDL_JoystickOpen(index);
  if (!joystick) return -1;
  virtualJoysticks.emplace_back(index, joystick);
  return index;
}

void SetJoystickAxis(int id, int axis, int16_t value) {
  for (auto& j : virtualJoysticks) {
    // An unknown id changes nothing, but the update still runs so the new values reach later
    // reads.
    if (j.first == id) SDL_JoystickSetVirtualAxis(j.second, axis, value);
  }
  SDL_JoystickUpdate();
}

void SetJoystickButton(int id, int button, bool down) {
  for (auto& j : virtualJoysticks) {
    if (j.first == id) SDL_JoystickSetVirtualButton(j.second, button, down ? SDL_PRESSED : SDL_RELEASED);
  }
  SDL_JoystickUpdate();
}

void DetachJoysticks() {
  platform::CloseJoysticks();
  // The layer's joysticks are closed before ours. Virtual devices are then detached from index 0
  // until the first device left is a real one.
  for (auto& j : virtualJoysticks) SDL_JoystickClose(j.second);
  virtualJoysticks.clear();
  while (SDL_NumJoysticks() > 0 && SDL_JoystickIsVirtual(0)) SDL_JoystickDetachVirtual(0);
}

void ResetLayer() {
  platform::Hooks() = platform::LayerHooks();
  ShownMessageBoxes().clear();
  platform::DestroyAllWindows();
  // Pumping after the windows are destroyed and before the queue is reset lets whatever the pump
  // posts be cleared as well.
  platform::PumpSdlEvents();
  platform::ResetQueue();
  platform::ResetKeyState();
  platform::ResetCursor();
  platform::ResetDisplayMode();
  platform::LastRenderedFrame() = platform::CapturedFrame();
  platform::LastWindowFrame() = platform::CapturedFrame();
  DetachJoysticks();
}

}  // namespace test_hooks
