// Message boxes answered by the hook, and never left waiting for a click on a desktop without a window manager.
#include <chrono>

#include "tests/platform/layer_fixture.h"

TEST_F(LayerTest, HookAnswersAndRecordsMessageBoxes) {
  HWND w = MakeWindow();
  test_hooks::AnswerMessageBoxes(IDCANCEL);
  EXPECT_EQ(MessageBoxA(w, "internal error", "pres.bmp", MB_OK), IDCANCEL);
  ASSERT_EQ(test_hooks::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(test_hooks::ShownMessageBoxes()[0].caption, "pres.bmp");
  EXPECT_EQ(test_hooks::ShownMessageBoxes()[0].text, "internal error");
  EXPECT_EQ(test_hooks::ShownMessageBoxes()[0].owner, w);
}

TEST_F(LayerTest, HeadlessMessageBoxReturnsItsDefaultAtOnce) {
  test_hooks::StopAnsweringMessageBoxes();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(MessageBoxA(nullptr, "body", "caption", MB_OK), IDOK);
  EXPECT_EQ(MessageBoxA(nullptr, "body", "caption", MB_YESNO), IDYES);
  // A box that waited for a click would hold the run until a time-out: no box waits even a few seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

namespace {

// Asks the box in front to close, as its close box or Alt+F4 would, once the box's loop dispatches
// the message posted to this window.
LRESULT CALLBACK CloseTheBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_USER) test_hooks::InjectCloseRequest(GetForegroundWindow());
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

TEST_F(LayerTest, ABoxClosedAnswersCancelOrItsOnlyButton) {
  test_hooks::StopAnsweringMessageBoxes();
  test_hooks::ForceHeadless(false);  // shown, as beside a window manager
  WNDCLASSA wc = WNDCLASSA();
  wc.lpfnWndProc = CloseTheBoxProc;
  wc.lpszClassName = "BoxCloser";
  RegisterClassA(&wc);
  HWND closer = CreateWindowExA(0, "BoxCloser", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(closer, nullptr);
  const struct {
    UINT type;
    int answer;
  } cases[] = {{MB_OK, IDOK}, {MB_OKCANCEL, IDCANCEL}};
  for (const auto& c : cases) {
    PostMessageA(closer, WM_USER, 0, 0);
    EXPECT_EQ(MessageBoxA(nullptr, "Load game's times file Failed!", "internal error", c.type), c.answer) << c.type;
  }
}
