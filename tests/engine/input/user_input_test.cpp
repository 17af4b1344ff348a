// KUserInput over the real layer: injected keys through the asynchronous key state, the key-code
// table, joysticks, the pointer count, the wheel and the software pointer drawn by the display.
#include "engine/input/user_input.h"

#include <gtest/gtest.h>

#include "tests/engine/opengl/display_gl_fixture.h"

using namespace display_gl_test;

namespace {

using UserInput = DisplayGLTest;

// Tests KUserInput against the real layer on the OpenGL display fixture. Keys, wheel turns and
// mouse moves are injected through test_hooks, then read through the static KUserInput queries or
// through the event handler after the display pumps its messages. A simulated joystick must be
// captured before its axes count, and the software pointer is checked by reading the presented
// frame. KeyCodeFromVirtualKey and the table it uses are checked without a display.
TEST_F(UserInput, InjectedKeysAreSeenByIsKeyDown) {
  HWND window = display_->GetHandle();
  EXPECT_FALSE(KUserInput::IsKeyDown(KeySpace));
  test_hooks::InjectKey(window, VK_SPACE, true);
  test_hooks::InjectKey(window, VK_LSHIFT, true);
  EXPECT_TRUE(KUserInput::IsKeyDown(KeySpace));
  EXPECT_TRUE(KUserInput::IsKeyDown(KeyLeftShift));
  EXPECT_FALSE(KUserInput::IsKeyDown(KeyRightShift)) << "left and right Shift are told apart";
  test_hooks::InjectKey(window, VK_SPACE, false);
  test_hooks::InjectKey(window, VK_LSHIFT, false);
  EXPECT_FALSE(KUserInput::IsKeyDown(KeySpace));
  // Codes outside the table, below it and at its end, read as not down rather than indexing past
  // it.
  for (KeyCode outside : {KeyNone, -1, KeyCodeCount}) EXPECT_FALSE(KUserInput::IsKeyDown(outside)) << outside;
}

TEST(UserInputKeyCodes, VirtualKeysMapToTheFirstEntryOfTheTable) {
  // Code 100 stands for any key with no entry: Caps Lock and 0xE5 both map to it.
  const int cases[][2] = {{VK_LEFT, 0},   {VK_RETURN, 7},    {VK_F1, 10},      {VK_F12, 21},      {'A', 25},
                          {'Z', 50},      {'0', 51},         {VK_NUMPAD9, 70}, {VK_DIVIDE, 75},   {VK_OEM_1, 82},
                          {VK_OEM_7, 92}, {VK_SNAPSHOT, 97}, {VK_NEXT, 99},    {VK_CAPITAL, 100}, {0xE5, 100}};
  for (const auto& c : cases) EXPECT_EQ(KUserInput::KeyCodeFromVirtualKey(c[0]), c[1]) << std::hex << c[0];
  // Each table entry holds its own index as its code.
  for (int code = 0; code < KeyCodeCount; ++code) EXPECT_EQ(KEYCODE_TABLE[code].code, code);
}

TEST_F(UserInput, JoystickDirectionsAndButtonsNeedACapture) {
  const int id = test_hooks::AttachJoystick();
  ASSERT_EQ(id, 0);
  EXPECT_FALSE(KUserInput::JoystickLeft(0)) << "not captured";
  // Before the capture, even a full-left axis reads as nothing.
  test_hooks::SetJoystickAxis(id, 0, -32768);
  EXPECT_FALSE(KUserInput::JoystickLeft(0));
  ASSERT_TRUE(KUserInput::JoystickCapture(0));
  struct Case {
    int16_t x, y;
    bool left, right, up, down;
  };
  // These cases fix the thresholds: -32758 is left but -32757 is not, 32733 is right, and the y
  // extremes give up and down.
  for (const Case& c : {Case{-1, -1, false, false, false, false}, Case{-32758, 0, true, false, false, false},
                        Case{-32757, 0, false, false, false, false}, Case{32733, 0, false, true, false, false},
                        Case{0, -32768, false, false, true, false}, Case{0, 32767, false, false, false, true}}) {
    test_hooks::SetJoystickAxis(id, 0, c.x);
    test_hooks::SetJoystickAxis(id, 1, c.y);
    SCOPED_TRACE(testing::Message() << "axes " << c.x << "," << c.y);
    EXPECT_EQ(KUserInput::JoystickLeft(0), c.left);
    EXPECT_EQ(KUserInput::JoystickRight(0), c.right);
    EXPECT_EQ(KUserInput::JoystickUp(0), c.up);
    EXPECT_EQ(KUserInput::JoystickDown(0), c.down);
  }
  // Button 1 shows up as bit 2 of the mask, and a mask of other bits is false.
  test_hooks::SetJoystickButton(id, 1, true);
  EXPECT_TRUE(KUserInput::JoystickButtons(0, 2));
  EXPECT_FALSE(KUserInput::JoystickButtons(0, 1 | 4 | 512));
  KUserInput::JoystickRelease(0);
  EXPECT_FALSE(KUserInput::JoystickButtons(0, 2));
}

TEST_F(UserInput, HidingTwiceThenShowingOnceShowsThePointer) {
  KUserInput::HidePointer();
  KUserInput::HidePointer();
  // ShowCursor returns the count after its own step, so each probe here also moves the count.
  EXPECT_LT(ShowCursor(TRUE), 0) << "still hidden after one step";
  KUserInput::ShowPointer();
  EXPECT_EQ(ShowCursor(FALSE), -1) << "shown with a count of 0";
  // Undoes the FALSE probe so the count is left where the test found it.
  ShowCursor(TRUE);
}

TEST_F(UserInput, TheWindowProcedureReportsWheelAndKeysOutsideTheTable) {
  // lastKey is static so the lambda, which captures nothing, can write to it.
  static EngineEventRecord lastKey;
  lastKey = EngineEventRecord();
  display_->SetEventHandler([](EngineEventRecord* record) {
    if (record->type == EventKeyDown) lastKey = *record;
    return true;
  });
  HWND window = display_->GetHandle();
  test_hooks::InjectWheel(window, 1);
  test_hooks::InjectKey(window, VK_CAPITAL, true);
  for (int i = 0; i < 8; ++i) display_->PumpMessages();
  EXPECT_EQ(KUserInput::GetWheelDelta(), 120);
  EXPECT_EQ(lastKey.virtualKey, VK_CAPITAL);
  EXPECT_EQ(lastKey.keyCode, 100);
  // Releases Caps Lock so no key stays down for later tests.
  test_hooks::InjectKey(window, VK_CAPITAL, false);
}

TEST_F(UserInput, TheSoftwarePointerIsDrawnAtTheMouse) {
  test_hooks::InjectMouseMove(display_->GetHandle(), 100, 200);
  for (int i = 0; i < 4; ++i) display_->PumpMessages();
  ASSERT_EQ(KUserInput::GetMouseX(), 100);
  ASSERT_EQ(KUserInput::GetMouseY(), 200);
  display_->SetSoftwarePointer(true);
  // The blue clear makes the pixels the arrow leaves uncovered read 0x0000FF.
  Clear(0, 0, 1);
  const test_hooks::Frame frame = Present();
  EXPECT_EQ(Rgb(frame, 100, 200), 0xFFFFFFu) << "the white tip";
  EXPECT_EQ(Rgb(frame, 101, 205), 0u) << "black inside";
  EXPECT_EQ(Rgb(frame, 110, 200), 0x0000FFu) << "transparent beside the arrow";
}

}  // namespace
