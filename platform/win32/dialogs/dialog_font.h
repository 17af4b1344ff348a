// The layer's own small pixel font for dialogs: 5 x 8 glyphs of Latin-1 (ASCII and "ç"), text given in
// UTF-8 or Latin-1.
#pragma once
#include <stdint.h>

#include <string>

#include "platform/win32/gdi/gdi_pixels.h"

namespace platform {

const int GlyphHeight = 8;

int TextWidth(const std::string& text);
// Draws in 32-bit XRGB memory with the top of the glyphs at y; clipped to the view.
void DrawText(const PixelView& view, int x, int y, const std::string& text, uint32_t color);

}  // namespace platform
