// KUserInput keyboard and mouse: the key-code table, key state from the asynchronous key state, the
// cursor position in the input window's client area, the wheel delta and the system pointer count.
#include "input/user_input.h"

namespace {

HWND inputWindow = nullptr;
short wheelDelta = 0;

POINT ClientCursor() {
  POINT point = {0, 0};
  GetCursorPos(&point);
  ScreenToClient(inputWindow, &point);
  return point;
}

}  // namespace

#define KEY(code, vk) \
  { code, vk, 0 }
KeyCodeEntry KEYCODE_TABLE[KeyCodeCount] = {
    KEY(0, VK_LEFT),
    KEY(1, VK_UP),
    KEY(2, VK_DOWN),
    KEY(3, VK_RIGHT),
    KEY(4, VK_SPACE),
    KEY(5, VK_LSHIFT),
    KEY(6, VK_RSHIFT),
    KEY(7, VK_RETURN),
    KEY(8, VK_RCONTROL),
    KEY(9, VK_LCONTROL),
    // F1 to F12
    KEY(10, 0x70),
    KEY(11, 0x71),
    KEY(12, 0x72),
    KEY(13, 0x73),
    KEY(14, 0x74),
    KEY(15, 0x75),
    KEY(16, 0x76),
    KEY(17, 0x77),
    KEY(18, 0x78),
    KEY(19, 0x79),
    KEY(20, 0x7A),
    KEY(21, 0x7B),
    KEY(22, VK_BACK),
    KEY(23, VK_TAB),
    KEY(24, VK_ESCAPE),
    // A to Z
    KEY(25, 'A'),
    KEY(26, 'B'),
    KEY(27, 'C'),
    KEY(28, 'D'),
    KEY(29, 'E'),
    KEY(30, 'F'),
    KEY(31, 'G'),
    KEY(32, 'H'),
    KEY(33, 'I'),
    KEY(34, 'J'),
    KEY(35, 'K'),
    KEY(36, 'L'),
    KEY(37, 'M'),
    KEY(38, 'N'),
    KEY(39, 'O'),
    KEY(40, 'P'),
    KEY(41, 'Q'),
    KEY(42, 'R'),
    KEY(43, 'S'),
    KEY(44, 'T'),
    KEY(45, 'U'),
    KEY(46, 'V'),
    KEY(47, 'W'),
    KEY(48, 'X'),
    KEY(49, 'Y'),
    KEY(50, 'Z'),
    // digits 0 to 9, then the keypad's
    KEY(51, '0'),
    KEY(52, '1'),
    KEY(53, '2'),
    KEY(54, '3'),
    KEY(55, '4'),
    KEY(56, '5'),
    KEY(57, '6'),
    KEY(58, '7'),
    KEY(59, '8'),
    KEY(60, '9'),
    KEY(61, 0x60),
    KEY(62, 0x61),
    KEY(63, 0x62),
    KEY(64, 0x63),
    KEY(65, 0x64),
    KEY(66, 0x65),
    KEY(67, 0x66),
    KEY(68, 0x67),
    KEY(69, 0x68),
    KEY(70, 0x69),
    KEY(71, VK_MULTIPLY),
    KEY(72, VK_ADD),
    KEY(73, VK_SUBTRACT),
    KEY(74, VK_DECIMAL),
    KEY(75, VK_DIVIDE),
    KEY(76, VK_CLEAR),
    KEY(77, VK_MENU),
    KEY(78, VK_LWIN),
    KEY(79, VK_RWIN),
    KEY(80, VK_NUMLOCK),
    KEY(81, VK_SCROLL),
    // punctuation: VK_OEM_1 to VK_OEM_3, then VK_OEM_4 to VK_OEM_7
    KEY(82, 0xBA),
    KEY(83, 0xBB),
    KEY(84, 0xBC),
    KEY(85, 0xBD),
    KEY(86, 0xBE),
    KEY(87, 0xBF),
    KEY(88, 0xC0),
    KEY(89, 0xDB),
    KEY(90, 0xDC),
    KEY(91, 0xDD),
    KEY(92, 0xDE),
    KEY(93, VK_END),
    KEY(94, VK_HOME),
    KEY(95, VK_DELETE),
    KEY(96, VK_INSERT),
    KEY(97, VK_SNAPSHOT),
    KEY(98, VK_PRIOR),
    KEY(99, VK_NEXT),
    KEY(100, 9999),
};
#undef KEY

namespace KUserInput {

void Init(HWND window) {
  inputWindow = window;
  BYTE keys[256] = {};
  SetKeyboardState(keys);
  OSVERSIONINFOA version = {};
  version.dwOSVersionInfoSize = 148;
  if (GetVersionExA(&version) && version.dwPlatformId != VER_PLATFORM_WIN32_NT) {
    // Windows before NT cannot tell left and right Shift and Control apart.
    KEYCODE_TABLE[5].virtualKey = KEYCODE_TABLE[6].virtualKey = VK_SHIFT;
    KEYCODE_TABLE[8].virtualKey = KEYCODE_TABLE[9].virtualKey = VK_CONTROL;
  }
}

HWND InputWindow() { return inputWindow; }

// Codes outside the table read as no key.
bool IsKeyDown(KeyCode code) {
  if (code < 0 || code >= KeyCodeCount) return false;
  return (GetAsyncKeyState(KEYCODE_TABLE[code].virtualKey) & 0x8000) != 0;
}

void WaitKeyRelease(KeyCode code) {
  while (IsKeyDown(code)) {
  }
}

KeyCode KeyCodeFromVirtualKey(int virtualKey) {
  for (const KeyCodeEntry& entry : KEYCODE_TABLE) {
    if (entry.virtualKey == virtualKey) return entry.code;
    if (entry.code == KeyNone) break;
  }
  return KeyNone;
}

void SetMousePosition(int x, int y) {
  POINT point = {x, y};
  ClientToScreen(inputWindow, &point);
  SetCursorPos(point.x, point.y);
}

short GetMouseX() { return short(ClientCursor().x); }
short GetMouseY() { return short(ClientCursor().y); }

void SetWheelDelta(short delta) { wheelDelta = delta; }
short GetWheelDelta() { return wheelDelta; }

void ShowPointer() {
  while (ShowCursor(TRUE) < 0) {
  }
}

void HidePointer() {
  while (ShowCursor(FALSE) >= 0) {
  }
}

}  // namespace KUserInput
