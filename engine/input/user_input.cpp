// KUserInput keyboard and mouse: the key-code table, key state from the asynchronous key state, the
// cursor position in the input window's client area, the wheel delta and the system pointer count.
#include "engine/input/user_input.h"

namespace {

// Set by Init; every cursor conversion uses this window's client area.
HWND inputWindow = nullptr;
// Only stored and returned here; the value comes from SetWheelDelta's callers.
short wheelDelta = 0;

// If GetCursorPos fails, the point stays (0, 0), so the screen origin is returned in client
// coordinates.
POINT ClientCursor() {
  POINT point = {0, 0};
  GetCursorPos(&point);
  ScreenToClient(inputWindow, &point);
  return point;
}

// The virtual-key code of the table's "no key" entry: it matches no key.
constexpr uint16_t NoVirtualKey = 9999;

}  // namespace

// The third field is always zero.
#define KEY(code, vk) \
  { code, vk, 0 }
// Entries must stay in key-code order, because IsKeyDown indexes the table by code. KeyNone must
// stay last, because KeyCodeFromVirtualKey stops its scan there.
KeyCodeEntry KEYCODE_TABLE[KeyCodeCount] = {
    KEY(KeyLeft, VK_LEFT),
    KEY(KeyUp, VK_UP),
    KEY(KeyDown, VK_DOWN),
    KEY(KeyRight, VK_RIGHT),
    KEY(KeySpace, VK_SPACE),
    KEY(KeyLeftShift, VK_LSHIFT),
    KEY(KeyRightShift, VK_RSHIFT),
    KEY(KeyReturn, VK_RETURN),
    KEY(KeyRightControl, VK_RCONTROL),
    KEY(KeyLeftControl, VK_LCONTROL),
    // F1 to F12
    KEY(KeyF1 + 0, VK_F1 + 0),
    KEY(KeyF1 + 1, VK_F1 + 1),
    KEY(KeyF1 + 2, VK_F1 + 2),
    KEY(KeyF1 + 3, VK_F1 + 3),
    KEY(KeyF1 + 4, VK_F1 + 4),
    KEY(KeyF1 + 5, VK_F1 + 5),
    KEY(KeyF1 + 6, VK_F1 + 6),
    KEY(KeyF1 + 7, VK_F1 + 7),
    KEY(KeyF1 + 8, VK_F1 + 8),
    KEY(KeyF1 + 9, VK_F1 + 9),
    KEY(KeyF1 + 10, VK_F1 + 10),
    KEY(KeyF1 + 11, VK_F1 + 11),
    KEY(KeyBackspace, VK_BACK),
    KEY(KeyTab, VK_TAB),
    KEY(KeyEscape, VK_ESCAPE),
    // A to Z
    KEY(LetterKey('A'), 'A'),
    KEY(LetterKey('B'), 'B'),
    KEY(LetterKey('C'), 'C'),
    KEY(LetterKey('D'), 'D'),
    KEY(LetterKey('E'), 'E'),
    KEY(LetterKey('F'), 'F'),
    KEY(LetterKey('G'), 'G'),
    KEY(LetterKey('H'), 'H'),
    KEY(LetterKey('I'), 'I'),
    KEY(LetterKey('J'), 'J'),
    KEY(LetterKey('K'), 'K'),
    KEY(LetterKey('L'), 'L'),
    KEY(LetterKey('M'), 'M'),
    KEY(LetterKey('N'), 'N'),
    KEY(LetterKey('O'), 'O'),
    KEY(LetterKey('P'), 'P'),
    KEY(LetterKey('Q'), 'Q'),
    KEY(LetterKey('R'), 'R'),
    KEY(LetterKey('S'), 'S'),
    KEY(LetterKey('T'), 'T'),
    KEY(LetterKey('U'), 'U'),
    KEY(LetterKey('V'), 'V'),
    KEY(LetterKey('W'), 'W'),
    KEY(LetterKey('X'), 'X'),
    KEY(LetterKey('Y'), 'Y'),
    KEY(LetterKey('Z'), 'Z'),
    // digits 0 to 9, then the keypad's
    KEY(Key0 + 0, '0'),
    KEY(Key0 + 1, '1'),
    KEY(Key0 + 2, '2'),
    KEY(Key0 + 3, '3'),
    KEY(Key0 + 4, '4'),
    KEY(Key0 + 5, '5'),
    KEY(Key0 + 6, '6'),
    KEY(Key0 + 7, '7'),
    KEY(Key0 + 8, '8'),
    KEY(Key0 + 9, '9'),
    KEY(KeyPad0 + 0, VK_NUMPAD0 + 0),
    KEY(KeyPad0 + 1, VK_NUMPAD0 + 1),
    KEY(KeyPad0 + 2, VK_NUMPAD0 + 2),
    KEY(KeyPad0 + 3, VK_NUMPAD0 + 3),
    KEY(KeyPad0 + 4, VK_NUMPAD0 + 4),
    KEY(KeyPad0 + 5, VK_NUMPAD0 + 5),
    KEY(KeyPad0 + 6, VK_NUMPAD0 + 6),
    KEY(KeyPad0 + 7, VK_NUMPAD0 + 7),
    KEY(KeyPad0 + 8, VK_NUMPAD0 + 8),
    KEY(KeyPad0 + 9, VK_NUMPAD0 + 9),
    KEY(KeyPadMultiply, VK_MULTIPLY),
    KEY(KeyPadAdd, VK_ADD),
    KEY(KeyPadSubtract, VK_SUBTRACT),
    KEY(KeyPadDecimal, VK_DECIMAL),
    KEY(KeyPadDivide, VK_DIVIDE),
    KEY(KeyClear, VK_CLEAR),
    KEY(KeyAlt, VK_MENU),
    KEY(KeyLeftWindows, VK_LWIN),
    KEY(KeyRightWindows, VK_RWIN),
    KEY(KeyNumLock, VK_NUMLOCK),
    KEY(KeyScrollLock, VK_SCROLL),
    // punctuation, in the order of their virtual-key codes
    KEY(KeyPunctuationFirst + 0, VK_OEM_1),
    KEY(KeyPunctuationFirst + 1, VK_OEM_PLUS),
    KEY(KeyPunctuationFirst + 2, VK_OEM_COMMA),
    KEY(KeyPunctuationFirst + 3, VK_OEM_MINUS),
    KEY(KeyPunctuationFirst + 4, VK_OEM_PERIOD),
    KEY(KeyPunctuationFirst + 5, VK_OEM_2),
    KEY(KeyPunctuationFirst + 6, VK_OEM_3),
    KEY(KeyPunctuationFirst + 7, VK_OEM_4),
    KEY(KeyPunctuationFirst + 8, VK_OEM_5),
    KEY(KeyPunctuationFirst + 9, VK_OEM_6),
    KEY(KeyPunctuationFirst + 10, VK_OEM_7),
    KEY(KeyEnd, VK_END),
    KEY(KeyHome, VK_HOME),
    KEY(KeyDelete, VK_DELETE),
    KEY(KeyInsert, VK_INSERT),
    KEY(KeyPrintScreen, VK_SNAPSHOT),
    KEY(KeyPageUp, VK_PRIOR),
    KEY(KeyPageDown, VK_NEXT),
    KEY(KeyNone, NoVirtualKey),
};
#undef KEY

namespace KUserInput {

void Init(HWND window) {
  inputWindow = window;
  // An all-zero array marks every key as up in the thread's keyboard state before the first query.
  BYTE keys[256] = {};
  SetKeyboardState(keys);
  OSVERSIONINFOA version = {};
  static_assert(sizeof version == 148, "OSVERSIONINFOA is 148 bytes on Windows");
  version.dwOSVersionInfoSize = sizeof version;
  // If GetVersionExA fails, the table keeps the separate left and right codes.
  if (GetVersionExA(&version) && version.dwPlatformId != VER_PLATFORM_WIN32_NT) {
    // Windows before NT cannot tell left and right Shift and Control apart.
    KEYCODE_TABLE[KeyLeftShift].virtualKey = KEYCODE_TABLE[KeyRightShift].virtualKey = VK_SHIFT;
    KEYCODE_TABLE[KeyRightControl].virtualKey = KEYCODE_TABLE[KeyLeftControl].virtualKey = VK_CONTROL;
  }
}

HWND InputWindow() { return inputWindow; }

// Codes outside the table read as no key.
bool IsKeyDown(KeyCode code) {
  if (code < 0 || code >= KeyCodeCount) return false;
  // The high bit of GetAsyncKeyState is set while the key is down at the moment of the call.
  return (GetAsyncKeyState(KEYCODE_TABLE[code].virtualKey) & 0x8000) != 0;
}

void WaitKeyRelease(KeyCode code) {
  // Busy-waits without sleeping; a code outside the table returns at once.
  while (IsKeyDown(code)) {
  }
}

// The first matching entry wins. On Windows other than NT, VK_SHIFT finds KeyLeftShift (5) before
// KeyRightShift; on NT, VK_SHIFT is not in the table and gives KeyNone.
KeyCode KeyCodeFromVirtualKey(int virtualKey) {
  for (const KeyCodeEntry& entry : KEYCODE_TABLE) {
    if (entry.virtualKey == virtualKey) return entry.code;
    if (entry.code == KeyNone) break;
  }
  return KeyNone;
}

void SetMousePosition(int x, int y) {
  POINT point = {x, y};
  // Client coordinates of the input window are turned into the screen coordinates that
  // SetCursorPos takes.
  ClientToScreen(inputWindow, &point);
  SetCursorPos(point.x, point.y);
}

// Values are negative or past the client size when the cursor is outside the window, and they are
// truncated to short.
short GetMouseX() { return short(ClientCursor().x); }
short GetMouseY() { return short(ClientCursor().y); }

void SetWheelDelta(short delta) { wheelDelta = delta; }
short GetWheelDelta() { return wheelDelta; }

void ShowPointer() {
  // ShowCursor moves a display counter and returns its new value; the pointer shows while the
  // counter is 0 or more. From -3 the calls return -2, -1 and 0, so the loop stops after three.
  while (ShowCursor(TRUE) < 0) {
  }
}

void HidePointer() {
  // The mirror of ShowPointer: from 2 the calls return 1, 0 and -1, and the loop stops once the
  // counter is below 0.
  while (ShowCursor(FALSE) >= 0) {
  }
}

}  // namespace KUserInput
