// SDL events -> Windows messages: keys with virtual keys and scan-code lParam, mouse, wheel, focus, close.
#pragma once
#include <SDL.h>

namespace platform {

// Focus events pushed by the test hooks carry this tag in data1; without a window manager only they count.
const Sint32 InjectedFocusTag = 0x51A7;

void TranslateSdlEvent(const SDL_Event& event);

}  // namespace platform
