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
