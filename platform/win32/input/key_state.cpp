// The key tables and the key-state table. Letters and punctuation follow the layout (the key labelled A is
// VK 'A'); digits, the keypad and editing keys are positional. Scan codes are PC set 1.
#include "platform/win32/input/key_state.h"

#include <cstring>
#include <iterator>

#include "platform/win32/windows/message_queue.h"

namespace {

// One row per physical key: the SDL scancode, the virtual key it gives on a US layout, its PC
// set-1 scan code, and whether it is an extended key. The extended flag tells apart keys that
// share a scan code, such as Return and keypad Enter, which are both 0x1C.
struct PositionalKey {
  SDL_Scancode scancode;
  BYTE virtualKey;
  BYTE scanCode;
  bool extended;
};

// KeyFromScancode and ScancodeForVirtualKey both search this table in order, so the first matching
// row wins. For example, VK_RETURN appears twice, and the Return row comes before keypad Enter.
// The CLEAR row at the end shares 0x4C with keypad 5. So with Num Lock off,
// ScancodeForVirtualKey(VK_CLEAR) finds keypad 5 first.
const PositionalKey PositionalKeys[] = {
    {SDL_SCANCODE_ESCAPE, VK_ESCAPE, 0x01, false},     {SDL_SCANCODE_1, '1', 0x02, false},
    {SDL_SCANCODE_2, '2', 0x03, false},                {SDL_SCANCODE_3, '3', 0x04, false},
    {SDL_SCANCODE_4, '4', 0x05, false},                {SDL_SCANCODE_5, '5', 0x06, false},
    {SDL_SCANCODE_6, '6', 0x07, false},                {SDL_SCANCODE_7, '7', 0x08, false},
    {SDL_SCANCODE_8, '8', 0x09, false},                {SDL_SCANCODE_9, '9', 0x0A, false},
    {SDL_SCANCODE_0, '0', 0x0B, false},                {SDL_SCANCODE_MINUS, VK_OEM_MINUS, 0x0C, false},
    {SDL_SCANCODE_EQUALS, VK_OEM_PLUS, 0x0D, false},   {SDL_SCANCODE_BACKSPACE, VK_BACK, 0x0E, false},
    {SDL_SCANCODE_TAB, VK_TAB, 0x0F, false},           {SDL_SCANCODE_Q, 'Q', 0x10, false},
    {SDL_SCANCODE_W, 'W', 0x11, false},                {SDL_SCANCODE_E, 'E', 0x12, false},
    {SDL_SCANCODE_R, 'R', 0x13, false},                {SDL_SCANCODE_T, 'T', 0x14, false},
    {SDL_SCANCODE_Y, 'Y', 0x15, false},                {SDL_SCANCODE_U, 'U', 0x16, false},
    {SDL_SCANCODE_I, 'I', 0x17, false},                {SDL_SCANCODE_O, 'O', 0x18, false},
    {SDL_SCANCODE_P, 'P', 0x19, false},                {SDL_SCANCODE_LEFTBRACKET, VK_OEM_4, 0x1A, false},
    {SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6, 0x1B, false}, {SDL_SCANCODE_RETURN, VK_RETURN, 0x1C, false},
    {SDL_SCANCODE_LCTRL, VK_LCONTROL, 0x1D, false},    {SDL_SCANCODE_A, 'A', 0x1E, false},
    {SDL_SCANCODE_S, 'S', 0x1F, false},                {SDL_SCANCODE_D, 'D', 0x20, false},
    {SDL_SCANCODE_F, 'F', 0x21, false},                {SDL_SCANCODE_G, 'G', 0x22, false},
    {SDL_SCANCODE_H, 'H', 0x23, false},                {SDL_SCANCODE_J, 'J', 0x24, false},
    {SDL_SCANCODE_K, 'K', 0x25, false},                {SDL_SCANCODE_L, 'L', 0x26, false},
    {SDL_SCANCODE_SEMICOLON, VK_OEM_1, 0x27, false},   {SDL_SCANCODE_APOSTROPHE, VK_OEM_7, 0x28, false},
    {SDL_SCANCODE_GRAVE, VK_OEM_3, 0x29, false},       {SDL_SCANCODE_LSHIFT, VK_LSHIFT, 0x2A, false},
    {SDL_SCANCODE_BACKSLASH, VK_OEM_5, 0x2B, false},   {SDL_SCANCODE_Z, 'Z', 0x2C, false},
    {SDL_SCANCODE_X, 'X', 0x2D, false},                {SDL_SCANCODE_C, 'C', 0x2E, false},
    {SDL_SCANCODE_V, 'V', 0x2F, false},                {SDL_SCANCODE_B, 'B', 0x30, false},
    {SDL_SCANCODE_N, 'N', 0x31, false},                {SDL_SCANCODE_M, 'M', 0x32, false},
    {SDL_SCANCODE_COMMA, VK_OEM_COMMA, 0x33, false},   {SDL_SCANCODE_PERIOD, VK_OEM_PERIOD, 0x34, false},
    {SDL_SCANCODE_SLASH, VK_OEM_2, 0x35, false},       {SDL_SCANCODE_RSHIFT, VK_RSHIFT, 0x36, false},
    {SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY, 0x37, false}, {SDL_SCANCODE_LALT, VK_LMENU, 0x38, false},
    {SDL_SCANCODE_SPACE, VK_SPACE, 0x39, false},       {SDL_SCANCODE_CAPSLOCK, VK_CAPITAL, 0x3A, false},
    {SDL_SCANCODE_F1, VK_F1, 0x3B, false},             {SDL_SCANCODE_F2, VK_F2, 0x3C, false},
    {SDL_SCANCODE_F3, VK_F3, 0x3D, false},             {SDL_SCANCODE_F4, VK_F4, 0x3E, false},
    {SDL_SCANCODE_F5, VK_F5, 0x3F, false},             {SDL_SCANCODE_F6, VK_F6, 0x40, false},
    {SDL_SCANCODE_F7, VK_F7, 0x41, false},             {SDL_SCANCODE_F8, VK_F8, 0x42, false},
    {SDL_SCANCODE_F9, VK_F9, 0x43, false},             {SDL_SCANCODE_F10, VK_F10, 0x44, false},
    {SDL_SCANCODE_NUMLOCKCLEAR, VK_NUMLOCK, 0x45, false}, {SDL_SCANCODE_SCROLLLOCK, VK_SCROLL, 0x46, false},
    {SDL_SCANCODE_KP_7, VK_NUMPAD7, 0x47, false},      {SDL_SCANCODE_KP_8, VK_NUMPAD8, 0x48, false},
    {SDL_SCANCODE_KP_9, VK_NUMPAD9, 0x49, false},      {SDL_SCANCODE_KP_MINUS, VK_SUBTRACT, 0x4A, false},
    {SDL_SCANCODE_KP_4, VK_NUMPAD4, 0x4B, false},      {SDL_SCANCODE_KP_5, VK_NUMPAD5, 0x4C, false},
    {SDL_SCANCODE_KP_6, VK_NUMPAD6, 0x4D, false},      {SDL_SCANCODE_KP_PLUS, VK_ADD, 0x4E, false},
    {SDL_SCANCODE_KP_1, VK_NUMPAD1, 0x4F, false},      {SDL_SCANCODE_KP_2, VK_NUMPAD2, 0x50, false},
    {SDL_SCANCODE_KP_3, VK_NUMPAD3, 0x51, false},      {SDL_SCANCODE_KP_0, VK_NUMPAD0, 0x52, false},
    {SDL_SCANCODE_KP_PERIOD, VK_DECIMAL, 0x53, false}, {SDL_SCANCODE_F11, VK_F11, 0x57, false},
    {SDL_SCANCODE_F12, VK_F12, 0x58, false},           {SDL_SCANCODE_KP_ENTER, VK_RETURN, 0x1C, true},
    {SDL_SCANCODE_RCTRL, VK_RCONTROL, 0x1D, true},     {SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE, 0x35, true},
    {SDL_SCANCODE_PRINTSCREEN, VK_SNAPSHOT, 0x37, true}, {SDL_SCANCODE_RALT, VK_RMENU, 0x38, true},
    {SDL_SCANCODE_HOME, VK_HOME, 0x47, true},          {SDL_SCANCODE_UP, VK_UP, 0x48, true},
    {SDL_SCANCODE_PAGEUP, VK_PRIOR, 0x49, true},       {SDL_SCANCODE_LEFT, VK_LEFT, 0x4B, true},
    {SDL_SCANCODE_RIGHT, VK_RIGHT, 0x4D, true},        {SDL_SCANCODE_END, VK_END, 0x4F, true},
    {SDL_SCANCODE_DOWN, VK_DOWN, 0x50, true},          {SDL_SCANCODE_PAGEDOWN, VK_NEXT, 0x51, true},
    {SDL_SCANCODE_INSERT, VK_INSERT, 0x52, true},      {SDL_SCANCODE_DELETE, VK_DELETE, 0x53, true},
    {SDL_SCANCODE_LGUI, VK_LWIN, 0x5B, true},          {SDL_SCANCODE_RGUI, VK_RWIN, 0x5C, true},
    {SDL_SCANCODE_APPLICATION, VK_APPS, 0x5D, true},   {SDL_SCANCODE_CLEAR, VK_CLEAR, 0x4C, false},
};

// Punctuation by the character the layout puts on the key (US positions give the same codes).
BYTE PunctuationKey(SDL_Keycode key) {
  // Any other character gives 0, which KeyFromScancode takes as "keep the table's US key".
  switch (key) {
    case ';': return VK_OEM_1;
    case '=': return VK_OEM_PLUS;
    case ',': return VK_OEM_COMMA;
    case '-': return VK_OEM_MINUS;
    case '.': return VK_OEM_PERIOD;
    case '/': return VK_OEM_2;
    case '`': return VK_OEM_3;
    case '[': return VK_OEM_4;
    case '\\': return VK_OEM_5;
    case ']': return VK_OEM_6;
    case '\'': return VK_OEM_7;
    default: return 0;
  }
}

// Keypad keys report the navigation keys while Num Lock is off.
BYTE KeypadWithoutNumLock(BYTE virtualKey) {
  // Keys outside the keypad come back unchanged, so this can be applied to every key.
  switch (virtualKey) {
    case VK_NUMPAD0: return VK_INSERT;
    case VK_NUMPAD1: return VK_END;
    case VK_NUMPAD2: return VK_DOWN;
    case VK_NUMPAD3: return VK_NEXT;
    case VK_NUMPAD4: return VK_LEFT;
    case VK_NUMPAD5: return VK_CLEAR;
    case VK_NUMPAD6: return VK_RIGHT;
    case VK_NUMPAD7: return VK_HOME;
    case VK_NUMPAD8: return VK_UP;
    case VK_NUMPAD9: return VK_PRIOR;
    case VK_DECIMAL: return VK_DELETE;
    default: return virtualKey;
  }
}

// Starts on, as ResetKeyState restores it. Only a Num Lock press in SetKeyDown flips it.
bool numLockOn = true;
// Indexed by virtual key, 1 held and 0 up. A BYTE index always fits the 256 entries. The generic
// Shift, Control and Alt entries are derived from the side-specific ones rather than set directly.
BYTE keysDown[256];

// Letters and the VK_OEM_1..VK_OEM_7 range follow the layout. Every other key keeps its positional
// virtual key.
bool IsLayoutKey(const PositionalKey& k) {
  return (k.virtualKey >= 'A' && k.virtualKey <= 'Z') || (k.virtualKey >= VK_OEM_1 && k.virtualKey <= VK_OEM_7);
}

}  // namespace

namespace platform {

// A linear search of the table. For a layout key, SDL is asked which keycode the current layout
// puts on that scancode. An unknown scancode returns false and leaves *info untouched.
bool KeyFromScancode(SDL_Scancode scancode, KeyInfo* info) {
  for (const PositionalKey& k : PositionalKeys) {
    if (k.scancode != scancode) continue;
    BYTE vk = k.virtualKey;
    if (IsLayoutKey(k)) {
      SDL_Keycode key = SDL_GetKeyFromScancode(scancode);
      // SDL reports letters in lower case. Virtual keys use upper case, so 'q' becomes 'Q'. A
      // character that is neither a letter nor listed in PunctuationKey keeps the table's US key.
      if (key >= 'a' && key <= 'z') vk = BYTE(key - 'a' + 'A');
      else if (BYTE p = PunctuationKey(key)) vk = p;
    }
    // This runs after the layout step. It only changes keypad codes, so letters and punctuation
    // are never affected by Num Lock.
    if (!numLockOn) vk = KeypadWithoutNumLock(vk);
    *info = KeyInfo{vk, k.scanCode, k.extended};
    return true;
  }
  return false;
}

// The table and the key state keep left and right apart, but the message wParam does not.
// VK_RSHIFT, for example, is reported as VK_SHIFT.
BYTE MessageVirtualKey(BYTE virtualKey) {
  switch (virtualKey) {
    case VK_LSHIFT:
    case VK_RSHIFT: return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL: return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU: return VK_MENU;
    default: return virtualKey;
  }
}

// Each row goes through KeyFromScancode, so the answer follows the current layout and Num Lock
// state. Rows are tried in table order, which makes the cost one layout query per letter or
// punctuation row tried.
SDL_Scancode ScancodeForVirtualKey(UINT virtualKey) {
  KeyInfo info;
  for (const PositionalKey& k : PositionalKeys) {
    if (KeyFromScancode(k.scancode, &info) && info.virtualKey == virtualKey) return k.scancode;
  }
  return SDL_SCANCODE_UNKNOWN;
}

void SetKeyDown(BYTE virtualKey, bool down) {
  // Num Lock flips only on the up-to-down transition. Repeated key-downs while it is held find
  // keysDown[VK_NUMLOCK] already set, so they do not flip it again. That is why this check must
  // come before the write below.
  if (virtualKey == VK_NUMLOCK && down && !keysDown[VK_NUMLOCK]) numLockOn = !numLockOn;
  keysDown[virtualKey] = down ? 1 : 0;
  // The generic entries are recomputed on every call. A direct SetKeyDown(VK_SHIFT, true) is
  // therefore overwritten at once by the OR of the left and right keys.
  keysDown[VK_SHIFT] = keysDown[VK_LSHIFT] | keysDown[VK_RSHIFT];
  keysDown[VK_CONTROL] = keysDown[VK_LCONTROL] | keysDown[VK_RCONTROL];
  keysDown[VK_MENU] = keysDown[VK_LMENU] | keysDown[VK_RMENU];
}

bool IsKeyDown(BYTE virtualKey) { return keysDown[virtualKey] != 0; }

// This clears every held key, generic entries included, and puts Num Lock back on to match
// numLockOn's starting value.
void ResetKeyState() {
  std::memset(keysDown, 0, sizeof keysDown);
  numLockOn = true;
}

}  // namespace platform

SHORT GetAsyncKeyState(int virtualKey) {
  // A virtual key outside 0..255 reports as up without touching the table.
  if (virtualKey < 0 || virtualKey > 255) return 0;
  // Busy loops call this without taking messages: refresh the table from SDL, keeping the messages queued.
  platform::PumpSdlEvents();
  // Only the held bit 0x8000 is ever returned. The low "pressed since last call" bit is never set.
  return platform::IsKeyDown(BYTE(virtualKey)) ? SHORT(0x8000) : SHORT(0);
}

BOOL GetKeyboardState(LPBYTE keys) {
  if (!keys) return FALSE;
  platform::PumpSdlEvents();
  // The caller's buffer must hold 256 bytes. Each entry is 0x80 when held and 0 otherwise, and the
  // low toggle bit is never set. So Caps Lock or Num Lock being on is not reported here.
  for (int vk = 0; vk < 256; ++vk) keys[vk] = platform::IsKeyDown(BYTE(vk)) ? 0x80 : 0;
  return TRUE;
}

// A null pointer gives FALSE. Any other pointer gives TRUE and leaves keysDown untouched.
BOOL SetKeyboardState(LPBYTE keys) {
  // Only the thread's message-time table would change, never the asynchronous state.
  return keys ? TRUE : FALSE;
}
