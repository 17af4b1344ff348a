// ShowMessage: caption first, then the body text, as the game and the pictures call it.
#include "engine/display/message_box.h"

#include <windows.h>

void ShowMessage(const char* caption, const char* text) { MessageBoxA(GetForegroundWindow(), text, caption, MB_OK); }
