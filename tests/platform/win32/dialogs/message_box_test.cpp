// Message boxes answered by the hook, and never left waiting for a click on a desktop without a window manager.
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
  EXPECT_EQ(MessageBoxA(nullptr, "body", "caption", MB_OK), IDOK);
  EXPECT_EQ(MessageBoxA(nullptr, "body", "caption", MB_YESNO), IDYES);
}
