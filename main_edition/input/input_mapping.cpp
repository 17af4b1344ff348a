// ReadInputFlags and its keyboard and joystick parts over KUserInput. Every bit but InputBomb is a held
// state; the consumers find presses with latches of their own.
#include "main_edition/input/input_mapping.h"

#include "engine/input/user_input.h"
#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/core/key_edge.h"
#include "game/core/platform_ops.h"
#include "main_edition/display/game_display.h"

// The keyboard part of the last read, kept apart from the joystick bits.
uint32_t KeyboardFlags = 0;
// KeyEdge's memory of the bomb keys between reads; ResetInputMapping clears it.
bool BombLatch = false;
bool JoystickPresent = false;

namespace {

// Pairs a key with the flag bit it sets while held.
struct KeyBit {
  KeyCode key;
  uint32_t bit;
};

// In the order the keys are read.
constexpr KeyBit HeldKeys[] = {
    {KeyBackspace, InputBackspace}, {KeyLeft, InputLeft},
    {KeyRight, InputRight},         {KeyDown, InputDown},
    {KeyUp, InputUp},               {LetterKey('C'), InputP2Left},
    {LetterKey('B'), InputP2Right}, {LetterKey('P'), InputPause},
    {LetterKey('F'), InputP2Up},    {LetterKey('V'), InputP2Down},
    {LetterKey('S'), InputSkipKey}, {KeyReturn, InputEnter},
    {KeyEscape, InputEscape},
};

constexpr int JoystickId = 0;
constexpr int PauseButtonMask = 512;
// Any one of these four buttons counts as fire.
constexpr int FireButtonMasks[] = {1, 2, 4, 8};

// Space is no bomb key in two-player mode: the first player bombs with Control.
bool BombKeyDown() {
  return (!TwoPlayerMode && KUserInput::IsKeyDown(KeySpace)) || KUserInput::IsKeyDown(KeyLeftControl) ||
         KUserInput::IsKeyDown(KeyRightControl);
}

}  // namespace

bool InitializeDInput() {
  // GameDisplay must already be open, since its window handle is used here; InitializeDdraw has to
  // run first.
  KUserInput::Init(GameDisplay->GetHandle());
  KUserInput::HidePointer();
  MoveMouse(50, 50);
  JoystickPresent = false;
  // A failed capture leaves JoystickPresent false, and ReadJoystickFlags then returns 0 on every
  // call.
  if (KUserInput::JoystickCapture(JoystickId)) JoystickPresent = true;
  return true;
}

uint32_t ReadKeyboardFlags() {
  uint32_t flags = 0;
  for (const KeyBit& held : HeldKeys) {
    if (KUserInput::IsKeyDown(held.key)) flags |= held.bit;
  }
  // Unlike the held bits, InputBomb comes from KeyEdge, with BombLatch carrying the key state from
  // one read to the next.
  if (KeyEdge(BombKeyDown(), BombLatch)) flags |= InputBomb;
  // Stored even when it is 0, so KeyboardFlags always matches the latest keyboard read.
  KeyboardFlags = flags;
  return flags;
}

uint32_t ReadJoystickFlags() {
  if (!JoystickPresent) return 0;
  uint32_t flags = 0;
  if (KUserInput::JoystickLeft(JoystickId)) flags |= InputLeft;
  if (KUserInput::JoystickRight(JoystickId)) flags |= InputRight;
  if (KUserInput::JoystickUp(JoystickId)) flags |= InputUp;
  if (KUserInput::JoystickDown(JoystickId)) flags |= InputDown;
  if (KUserInput::JoystickButtons(JoystickId, PauseButtonMask)) flags |= InputPause;
  for (int mask : FireButtonMasks) {
    if (KUserInput::JoystickButtons(JoystickId, mask)) {
      // Fire sets both Enter and Bomb, and with no latch these bits stay set for as long as the
      // button is held, unlike the keyboard's bomb bit.
      flags |= InputEnter | InputBomb;
      break;
    }
  }
  return flags;
}

// The two sources are ORed, so either one can set a bit; the keyboard is read first.
uint32_t ReadInputFlags() { return ReadKeyboardFlags() | ReadJoystickFlags(); }

void MoveMouse(int x, int y) { KUserInput::SetMousePosition(x, y); }

void ReleaseInput() {
  KUserInput::ShowPointer();
  // The joystick is released only when a capture succeeded.
  if (JoystickPresent) KUserInput::JoystickRelease(JoystickId);
}

// Only the state is cleared; a captured joystick is not released here.
void ResetInputMapping() {
  KeyboardFlags = 0;
  BombLatch = false;
  JoystickPresent = false;
}
