// The shared layer fixture and its recording window procedure.
#include "tests/platform/layer_fixture.h"

#include <chrono>

// Filled in arrival order by RecordingProc and emptied by SetUp, so each test starts with no
// recorded messages; it is public so the procedure, which is outside the class, can append to it.
std::vector<MSG> LayerTest::received;
bool LayerTest::postQuitOnDestroy = true;

namespace {

// Records every message before default handling, so tests can inspect what arrived. The MSG is
// value-initialised, so its time and point stay zero. On WM_DESTROY it posts a quit with exit code
// 7 unless a test has cleared postQuitOnDestroy.
LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG msg = MSG();
  msg.hwnd = window;
  msg.message = message;
  msg.wParam = wParam;
  msg.lParam = lParam;
  LayerTest::received.push_back(msg);
  if (message == WM_DESTROY && LayerTest::postQuitOnDestroy) PostQuitMessage(7);
  return DefWindowProcA(window, message, wParam, lParam);
}

// A paint message stays until the window is painted.
void Dispatch(MSG& msg) {
  // Painting validates the update region; without it the while loop in PumpUntil could keep taking
  // the same WM_PAINT and never reach its condition.
  if (msg.message == WM_PAINT) {
    PAINTSTRUCT paint;
    BeginPaint(msg.hwnd, &paint);
    EndPaint(msg.hwnd, &paint);
  } else {
    DispatchMessageA(&msg);
  }
}

}  // namespace

// The layer is reset and forced headless before the class is registered. received is cleared and
// the quit flag restored so that nothing from an earlier test carries over. The registration
// result is not checked.
void LayerTest::SetUp() {
  test_hooks::ResetLayer();
  test_hooks::ForceHeadless(true);
  received.clear();
  postQuitOnDestroy = true;
  WNDCLASSA wc = WNDCLASSA();
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = RecordingProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "Recorder";
  RegisterClassA(&wc);
}

HWND LayerTest::MakeWindow(DWORD style, int width, int height) {
  HWND w = CreateWindowExA(0, "Recorder", "test", style, 0, 0, width, height, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
  EXPECT_NE(w, nullptr);
  return w;
}

bool LayerTest::PumpUntil(const std::function<bool()>& condition, int deadlineMs) {
  // The deadline is taken once at entry. The queue is drained before each check, so a condition
  // that is already true returns true even with a deadline of 0.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) Dispatch(msg);
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    // Sleeps about a millisecond between rounds rather than spinning while the condition waits on
    // other work.
    Sleep(1);
  }
}

bool LayerTest::TakeUntil(UINT message, MSG* found) {
  MSG msg;
  // Gives up after 200 rounds, counting both empty peeks (each sleeping at least 1 ms) and
  // dispatched messages. The wanted message is copied to found and is not dispatched.
  for (int i = 0; i < 200; ++i) {
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      Sleep(1);
      continue;
    }
    if (msg.message == message) {
      *found = msg;
      return true;
    }
    Dispatch(msg);
  }
  return false;
}
