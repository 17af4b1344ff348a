// The input word from keys injected into the real layer: held bits, the bomb edge and its latch,
// Space in two-player mode, the joystick, and the letters found down for the name entry.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "engine/input/user_input.h"
#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/core/platform_ops.h"
#include "game/core/typed_letters.h"
#include "main_edition/input/input_mapping.h"
#include "platform/testing/testing_hooks.h"

namespace {

// Each test opens a visible popup window for KUserInput and resets the mapping and TwoPlayerMode,
// so no latch or mode from an earlier test carries over.
class InputMappingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_hooks::ResetLayer();
    test_hooks::ForceHeadless(true);
    WNDCLASSA windowClass = WNDCLASSA();
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "InputMappingTest";
    // After the first test the class is already registered and this call fails. Its result is
    // ignored because CreateWindowExA only needs the class to exist.
    RegisterClassA(&windowClass);
    window = CreateWindowExA(0, "InputMappingTest", "input", WS_POPUP | WS_VISIBLE, 0, 0, 320, 240, nullptr,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    KUserInput::Init(window);
    ResetInputMapping();
    TwoPlayerMode = false;
  }
  void TearDown() override {
    TwoPlayerMode = false;
    ResetInputMapping();
    test_hooks::ResetLayer();
  }

  // The keys go down (or up) and the window takes the messages, as between two frames of the game.
  void Keys(std::vector<UINT> virtualKeys, bool down) {
    // All keys are injected first and the queue is then drained, so a multi-key call changes the
    // state once, as a single frame would see it.
    for (UINT key : virtualKeys) test_hooks::InjectKey(window, key, down);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  }

  HWND window = nullptr;
};

TEST_F(InputMappingTest, EachHeldKeySetsItsBitInEveryFrame) {
  const struct {
    UINT key;
    uint32_t bit;
  } cases[] = {
      {VK_DOWN, InputDown}, {VK_LEFT, InputLeft},     {VK_RIGHT, InputRight},  {VK_UP, InputUp},
      {'V', InputP2Down},   {VK_ESCAPE, InputEscape}, {VK_RETURN, InputEnter}, {'B', InputP2Right},
      {'C', InputP2Left},   {'F', InputP2Up},         {'S', InputSkipKey},     {'P', InputPause},
      {VK_BACK, InputBackspace},
  };
  for (const auto& c : cases) {
    Keys({c.key}, true);
    // The word is read twice to show that a held key reports its bit in every frame. KeyboardFlags
    // holds the same single bit.
    EXPECT_EQ(ReadInputFlags(), c.bit) << std::hex << c.bit;
    EXPECT_EQ(ReadInputFlags(), c.bit) << std::hex << c.bit;
    EXPECT_EQ(KeyboardFlags, c.bit);
    Keys({c.key}, false);
    // After release the word is 0, so no bit stays set.
    EXPECT_EQ(ReadInputFlags(), 0u);
  }
}

TEST_F(InputMappingTest, AHeldBombKeyBombsInItsFirstFrameOnly) {
  Keys({VK_SPACE}, true);
  // Space reports InputBomb only in the frame it goes down. Holding it gives 0 until it is
  // released and pressed again.
  EXPECT_EQ(ReadInputFlags(), uint32_t(InputBomb));
  EXPECT_EQ(ReadInputFlags(), 0u);
  EXPECT_EQ(ReadInputFlags(), 0u);
  Keys({VK_SPACE}, false);
  EXPECT_EQ(ReadInputFlags(), 0u);
  Keys({VK_SPACE}, true);
  EXPECT_EQ(ReadInputFlags(), uint32_t(InputBomb));
}

TEST_F(InputMappingTest, TheLatchHoldsUntilEveryBombKeyIsUp) {
  Keys({VK_SPACE}, true);
  EXPECT_EQ(ReadInputFlags(), uint32_t(InputBomb));
  // A second bomb key pressed while Space is still held does not bomb again, because the latch is
  // still set.
  Keys({VK_LCONTROL}, true);
  EXPECT_EQ(ReadInputFlags(), 0u);
  Keys({VK_SPACE}, false);
  EXPECT_EQ(ReadInputFlags(), 0u);  // Control is still down
  Keys({VK_LCONTROL}, false);
  // With both keys up the latch clears, but this frame still reads 0. The next press, here right
  // Control, bombs.
  EXPECT_EQ(ReadInputFlags(), 0u);
  Keys({VK_RCONTROL}, true);
  EXPECT_EQ(ReadInputFlags(), uint32_t(InputBomb));
}

TEST_F(InputMappingTest, InTwoPlayerModeSpaceIsNoBombKeyButControlIs) {
  TwoPlayerMode = true;
  // In two-player mode Space sets no bit at all, in any frame.
  Keys({VK_SPACE}, true);
  EXPECT_EQ(ReadInputFlags(), 0u);
  EXPECT_EQ(ReadInputFlags(), 0u);
  Keys({VK_RCONTROL}, true);
  EXPECT_EQ(ReadInputFlags(), uint32_t(InputBomb));
}

TEST_F(InputMappingTest, AJoystickButtonGivesEnterAndBombInEveryFrameWhileHeld) {
  const int joystick = test_hooks::AttachJoystick();
  ASSERT_GE(joystick, 0);
  // Capture must succeed and JoystickPresent must be set before ReadInputFlags takes the joystick
  // into account.
  ASSERT_TRUE(KUserInput::JoystickCapture(0));
  JoystickPresent = true;
  test_hooks::SetJoystickButton(joystick, 0, true);
  // Unlike the keyboard's bomb key, button 0 gives Enter and Bomb in every frame while it is held.
  EXPECT_EQ(ReadInputFlags(), uint32_t(InputEnter | InputBomb));
  EXPECT_EQ(ReadInputFlags(), uint32_t(InputEnter | InputBomb));
  test_hooks::SetJoystickButton(joystick, 0, false);
  test_hooks::SetJoystickAxis(joystick, 0, -32768);  // far left
  Keys({VK_LEFT}, true);                             // and the keyboard's left too: one bit
  // A stick pushed left and the Left key together still give only the single InputLeft bit.
  EXPECT_EQ(ReadInputFlags(), uint32_t(InputLeft));
  JoystickPresent = false;
  // With JoystickPresent cleared the joystick gives no flags, even though its axis still points
  // left.
  EXPECT_EQ(ReadJoystickFlags(), 0u);
}

TEST_F(InputMappingTest, FiveLettersDownKeepTheFirstFourInAlphabeticalOrder) {
  // Pressed in reverse order, the letters still land sorted as A, C, E, G in the four slots, and
  // K, the fifth, is dropped.
  Keys({'K', 'G', 'E', 'C', 'A'}, true);
  EXPECT_TRUE(ScanTypedLetters());
  EXPECT_EQ(std::vector<int>(TypedLetters, TypedLetters + TypedLetterSlots), (std::vector<int>{'A', 'C', 'E', 'G'}));
  Keys({'K', 'G', 'E', 'C', 'A'}, false);
  // With no letter down the scan returns false and clears every slot to 0.
  EXPECT_FALSE(ScanTypedLetters());
  EXPECT_EQ(std::vector<int>(TypedLetters, TypedLetters + TypedLetterSlots), (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
