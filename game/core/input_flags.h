// Bits of the per-frame input word. Every bit but InputBomb reports a held key; InputBomb is set in
// the first frame of a press (or every frame while a joystick button is held).
#pragma once

#include <cstdint>

enum InputFlag : uint32_t {
  InputDown = 0x2,
  InputLeft = 0x4,
  InputRight = 0x8,
  InputUp = 0x10,
  InputP2Down = 0x40,
  InputEscape = 0x80,
  InputEnter = 0x100,
  InputP2Right = 0x200,
  InputP2Left = 0x400,
  InputP2Up = 0x800,
  InputSkipKey = 0x1000,
  InputBomb = 0x2000,
  InputPause = 0x8000,
  InputBackspace = 0x40000,
};
