// DirectInput keyboard reads and their mapping onto the input word.
#include "classic/input/input_mapping.h"

// The keyboard and mouse are read through the DirectInput 5 interfaces.
#define DIRECTINPUT_VERSION 0x0500
#include <dinput.h>

#include "game/core/input_flags.h"
#include "game/core/key_edge.h"
#include "game/core/platform_ops.h"
#include "game/files/settings_file_fields.h"

// Any uint8_t key code indexes this 256-byte buffer directly, so IsDown needs no range check.
uint8_t KeyStateBuffer[256] = {};
// Holds the word that the last ReadKeyboardFlags call returned.
uint32_t KeyboardFlags = 0;
// Carries, from one read to the next, whether a bomb key was down. KeyEdge gets it together with
// this read's state, so a held bomb key does not give InputBomb on every frame.
bool BombLatch = false;

namespace {

// Each pointer is null whenever its object is absent, and the calls below test for that before
// using it.
IDirectInput* DirectInputObject = nullptr;
IDirectInputDevice* KeyboardDevice = nullptr;
IDirectInputDevice* MouseDevice = nullptr;

// Pairs a DirectInput key code with the input bit it sets.
struct KeyBit {
  uint8_t key;
  uint32_t bit;
};

// Each listed key sets its bit on every read while it is held. Return and keypad Enter share
// InputEnter, so either one accepts.
constexpr KeyBit HeldKeys[] = {
    {DIK_BACK, InputBackspace}, {DIK_LEFT, InputLeft},     {DIK_RIGHT, InputRight},
    {DIK_DOWN, InputDown},      {DIK_UP, InputUp},         {DIK_C, InputP2Left},
    {DIK_B, InputP2Right},      {DIK_P, InputPause},       {DIK_F, InputP2Up},
    {DIK_V, InputP2Down},       {DIK_S, InputSkipKey},     {DIK_RETURN, InputEnter},
    {DIK_NUMPADENTER, InputEnter}, {DIK_ESCAPE, InputEscape},
};
// All three keys count as one bomb key: holding Space and then pressing Control keeps the combined
// state down, so no second InputBomb starts.
constexpr uint8_t BombKeys[] = {DIK_SPACE, DIK_LCONTROL, DIK_RCONTROL};
// DirectInput codes of the letters in alphabetical order.
constexpr uint8_t LetterKeys[26] = {DIK_A, DIK_B, DIK_C, DIK_D, DIK_E, DIK_F, DIK_G, DIK_H, DIK_I,
                                    DIK_J, DIK_K, DIK_L, DIK_M, DIK_N, DIK_O, DIK_P, DIK_Q, DIK_R,
                                    DIK_S, DIK_T, DIK_U, DIK_V, DIK_W, DIK_X, DIK_Y, DIK_Z};

// DirectInput marks a down key with bit 7 of its byte: 0x80 is down, 0x00 is up.
bool IsDown(const uint8_t* keys, uint8_t key) { return (keys[key] & 0x80) != 0; }

// A read that finds the input lost acquires the keyboard again and reads once more.
void ReadKeyState() {
  // With no keyboard device the buffer keeps its last contents (all zero before any read), so the
  // word repeats that state.
  if (KeyboardDevice == nullptr) return;
  HRESULT result = KeyboardDevice->GetDeviceState(sizeof KeyStateBuffer, KeyStateBuffer);
  if (result == DIERR_INPUTLOST && SUCCEEDED(KeyboardDevice->Acquire()))
    KeyboardDevice->GetDeviceState(sizeof KeyStateBuffer, KeyStateBuffer);
}

template <typename Device>
void ReleaseObject(Device*& object) {
  // The pointer is cleared after the release, so calling this again on the same pointer does
  // nothing.
  if (object != nullptr) object->Release();
  object = nullptr;
}

}  // namespace

bool InitializeDInput(HWND window, HINSTANCE instance) {
  // The pointer is cleared on failure so that ReleaseInput never releases whatever the call left
  // in it.
  if (FAILED(DirectInputCreateA(instance, DIRECTINPUT_VERSION, &DirectInputObject, nullptr))) {
    DirectInputObject = nullptr;
    return false;
  }
  // The game cannot run without the keyboard; the mouse is only set up.
  if (FAILED(DirectInputObject->CreateDevice(GUID_SysKeyboard, &KeyboardDevice, nullptr))) {
    KeyboardDevice = nullptr;
    return false;
  }
  // A mouse failure is tolerated. Every later mouse call checks for null.
  if (FAILED(DirectInputObject->CreateDevice(GUID_SysMouse, &MouseDevice, nullptr))) MouseDevice = nullptr;
  // Foreground level: DirectInput takes the keyboard away when the window loses focus, and the
  // WM_ACTIVATEAPP handling in GameWindowProc acquires it again.
  KeyboardDevice->SetCooperativeLevel(window, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND);
  KeyboardDevice->SetDataFormat(&c_dfDIKeyboard);
  if (MouseDevice != nullptr) {
    // Only in full screen does the mouse become exclusive to the window. In a window it stays
    // shared with the system.
    MouseDevice->SetCooperativeLevel(window, FullScreenSetting != 0 ? DISCL_EXCLUSIVE | DISCL_FOREGROUND
                                                                    : DISCL_NONEXCLUSIVE | DISCL_FOREGROUND);
    MouseDevice->SetDataFormat(&c_dfDIMouse);
  }
  // The results are not checked. A failed acquire is retried by ReadKeyState on lost input or by
  // AcquireInput on activation.
  KeyboardDevice->Acquire();
  if (MouseDevice != nullptr) MouseDevice->Acquire();
  return true;
}

// Works on any key state passed in, not only KeyStateBuffer. For example, Left and keypad Enter
// down give InputLeft | InputEnter.
uint32_t InputFlagsFromKeys(const uint8_t* keys, bool& bombLatch) {
  uint32_t flags = 0;
  for (const KeyBit& held : HeldKeys) {
    if (IsDown(keys, held.key)) flags |= held.bit;
  }
  bool bombDown = false;
  // The || stops calling IsDown once one bomb key is found down.
  for (uint8_t key : BombKeys) bombDown = bombDown || IsDown(keys, key);
  if (KeyEdge(bombDown, bombLatch)) flags |= InputBomb;
  return flags;
}

uint32_t ReadKeyboardFlags() {
  ReadKeyState();
  KeyboardFlags = InputFlagsFromKeys(KeyStateBuffer, BombLatch);
  return KeyboardFlags;
}

// The frame's input comes from the keyboard alone.
uint32_t ReadInputFlags() { return ReadKeyboardFlags(); }

// Alphabetical order decides, not the order of pressing: with D and B down the result is 'B'.
int TypedLetterFromKeys(const uint8_t* keys) {
  for (int letter = 0; letter < 26; ++letter) {
    if (IsDown(keys, LetterKeys[letter])) return 'A' + letter;
  }
  return 0;
}

int ReadTypedLetter() {
  ReadKeyState();
  return TypedLetterFromKeys(KeyStateBuffer);
}

// Returns true whether or not either device was there to acquire.
bool AcquireInput() {
  if (MouseDevice != nullptr) MouseDevice->Acquire();
  if (KeyboardDevice != nullptr) KeyboardDevice->Acquire();
  return true;
}

bool UnacquireInput() {
  if (MouseDevice != nullptr) MouseDevice->Unacquire();
  if (KeyboardDevice != nullptr) KeyboardDevice->Unacquire();
  return true;
}

// The devices are released before the DirectInput object that created them.
void ReleaseInput() {
  ReleaseObject(MouseDevice);
  ReleaseObject(KeyboardDevice);
  ReleaseObject(DirectInputObject);
}
