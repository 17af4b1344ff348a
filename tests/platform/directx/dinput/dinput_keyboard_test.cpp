// DirectInput 5 keyboard on the layer: injected keys appear at their positional key codes, and a
// foreground device loses acquisition with the focus, leaving the caller's buffer as it was.
#define DIRECTINPUT_VERSION 0x0500
#include <dinput.h>

#include <string.h>

#include "tests/platform/layer_fixture.h"

namespace {

class DinputTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    window = MakeWindow();
    ASSERT_EQ(DirectInputCreateA(GetModuleHandleA(nullptr), 0x0500, &di, nullptr), DI_OK);
    ASSERT_EQ(di->CreateDevice(GUID_SysKeyboard, &keyboard, nullptr), DI_OK);
    ASSERT_EQ(keyboard->SetCooperativeLevel(window, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND), DI_OK);
    ASSERT_EQ(keyboard->SetDataFormat(&c_dfDIKeyboard), DI_OK);
    Pump();
    ASSERT_EQ(keyboard->Acquire(), DI_OK);
  }
  void TearDown() override {
    if (keyboard) keyboard->Release();
    if (di) di->Release();
    LayerTest::TearDown();
  }
  void Pump() {
    MSG msg;
    for (int i = 0; i < 10; ++i) {
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
      Sleep(1);
    }
  }

  HWND window = nullptr;
  LPDIRECTINPUT di = nullptr;
  LPDIRECTINPUTDEVICE keyboard = nullptr;
};

TEST_F(DinputTest, InjectedKeysShowAtTheirKeyCodes) {
  struct Case {
    UINT vk;
    int dik;
    int twin;  // the key table knows one Enter: both Enter keys read as down
  } cases[] = {{VK_SPACE, DIK_SPACE, 0},     {'A', DIK_A, 0},           {'Z', DIK_Z, 0},
               {'P', DIK_P, 0},              {VK_LEFT, DIK_LEFT, 0},    {VK_DOWN, DIK_DOWN, 0},
               {VK_RETURN, DIK_RETURN, DIK_NUMPADENTER}, {VK_ESCAPE, DIK_ESCAPE, 0}, {VK_BACK, DIK_BACK, 0},
               {VK_LCONTROL, DIK_LCONTROL, 0}, {VK_RCONTROL, DIK_RCONTROL, 0}};
  BYTE keys[256];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dik);
    test_hooks::InjectKey(window, c.vk, true);
    ASSERT_EQ(keyboard->GetDeviceState(sizeof keys, keys), DI_OK);  // no message taken
    EXPECT_EQ(keys[c.dik], 0x80);
    int down = 0;
    for (BYTE k : keys) down += k ? 1 : 0;
    EXPECT_EQ(down, c.twin ? 2 : 1);
    test_hooks::InjectKey(window, c.vk, false);
    ASSERT_EQ(keyboard->GetDeviceState(sizeof keys, keys), DI_OK);
    EXPECT_EQ(keys[c.dik], 0);
  }
  EXPECT_EQ(keyboard->GetDeviceState(16, keys), DIERR_INVALIDPARAM);
}

TEST_F(DinputTest, FocusLossLosesTheDeviceAndKeepsTheBuffer) {
  BYTE keys[256];
  test_hooks::InjectKey(window, 'S', true);
  ASSERT_EQ(keyboard->GetDeviceState(sizeof keys, keys), DI_OK);
  ASSERT_EQ(keys[DIK_S], 0x80);

  test_hooks::SimulateFocusLoss(window);
  Pump();
  EXPECT_EQ(keyboard->GetDeviceState(sizeof keys, keys), DIERR_INPUTLOST);
  EXPECT_EQ(keys[DIK_S], 0x80);  // the last state stays for the caller
  EXPECT_EQ(keyboard->Acquire(), DIERR_OTHERAPPHASPRIO);
  EXPECT_EQ(keyboard->GetDeviceState(sizeof keys, keys), DIERR_NOTACQUIRED);

  test_hooks::SimulateFocusGain(window);
  Pump();
  ASSERT_EQ(keyboard->Acquire(), DI_OK);
  ASSERT_EQ(keyboard->GetDeviceState(sizeof keys, keys), DI_OK);
  EXPECT_EQ(keys[DIK_S], 0);  // keys held while away count as released
  EXPECT_EQ(keyboard->Unacquire(), DI_OK);
  EXPECT_EQ(keyboard->GetDeviceState(sizeof keys, keys), DIERR_NOTACQUIRED);
}

}  // namespace
