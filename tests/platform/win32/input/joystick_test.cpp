// The multimedia joystick calls over SDL joysticks, with a virtual joystick standing in for a real one.
#include <mmsystem.h>

#include "tests/platform/layer_fixture.h"

TEST_F(LayerTest, JoystickAxesReachTheirEndsAndButtonsAreBits) {
  // No joystick is attached yet, so capture is refused.
  EXPECT_NE(joySetCapture(nullptr, 0, 0, FALSE), MMRESULT(JOYERR_NOERROR));
  int id = test_hooks::AttachJoystick();
  ASSERT_EQ(id, 0);
  EXPECT_EQ(joySetCapture(nullptr, 0, 0, FALSE), MMRESULT(JOYERR_NOERROR));
  // Axis ends map as value + 32768: -32768 gives 0 and 32767 gives 65535.
  test_hooks::SetJoystickAxis(id, 0, -32768);
  test_hooks::SetJoystickAxis(id, 1, 32767);
  test_hooks::SetJoystickButton(id, 0, true);
  test_hooks::SetJoystickButton(id, 9, true);
  JOYINFO pos = JOYINFO();
  ASSERT_EQ(joyGetPos(0, &pos), MMRESULT(JOYERR_NOERROR));
  EXPECT_EQ(pos.wXpos, 0u);
  EXPECT_EQ(pos.wYpos, 65535u);
  JOYINFOEX ex = JOYINFOEX();
  ex.dwSize = 52;
  ex.dwFlags = JOY_RETURNBUTTONS;
  ASSERT_EQ(joyGetPosEx(0, &ex), MMRESULT(JOYERR_NOERROR));
  // Button n sets bit n, so buttons 0 and 9 give 1 | 512.
  EXPECT_EQ(ex.dwButtons, 1u | 512u);
  // Only one joystick is attached, so id 1 is refused.
  EXPECT_NE(joyGetPosEx(1, &ex), MMRESULT(JOYERR_NOERROR));
}
