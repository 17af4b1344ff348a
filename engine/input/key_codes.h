// The engine's key codes: indices into KEYCODE_TABLE (user_input.cpp), named once here for every user.
#pragma once

typedef int KeyCode;

constexpr KeyCode KeyLeft = 0, KeyUp = 1, KeyDown = 2, KeyRight = 3, KeySpace = 4;
constexpr KeyCode KeyLeftShift = 5, KeyRightShift = 6, KeyReturn = 7, KeyRightControl = 8, KeyLeftControl = 9;
constexpr KeyCode KeyF1 = 10, KeyF12 = 21;  // F1 to F12 in order
constexpr KeyCode KeyBackspace = 22, KeyTab = 23, KeyEscape = 24;
constexpr KeyCode KeyA = 25, KeyZ = 50;        // A to Z in order
constexpr KeyCode Key0 = 51, Key9 = 60;        // the digits in order
constexpr KeyCode KeyPad0 = 61, KeyPad9 = 70;  // the keypad's digits in order
constexpr KeyCode KeyPadMultiply = 71, KeyPadAdd = 72, KeyPadSubtract = 73, KeyPadDecimal = 74, KeyPadDivide = 75;
constexpr KeyCode KeyClear = 76, KeyAlt = 77, KeyLeftWindows = 78, KeyRightWindows = 79;
constexpr KeyCode KeyNumLock = 80, KeyScrollLock = 81;
constexpr KeyCode KeyPunctuationFirst = 82, KeyPunctuationLast = 92;  // VK_OEM_1 to 3, then VK_OEM_4 to 7
constexpr KeyCode KeyEnd = 93, KeyHome = 94, KeyDelete = 95, KeyInsert = 96, KeyPrintScreen = 97;
constexpr KeyCode KeyPageUp = 98, KeyPageDown = 99;
constexpr KeyCode KeyNone = 100;  // no key
constexpr int KeyCodeCount = 101;

// The code of a letter key, 'A' to 'Z'.
constexpr KeyCode LetterKey(char letter) { return KeyA + (letter - 'A'); }
