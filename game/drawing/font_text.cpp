// Formatting and drawing of bitmap-font text; characters outside the font's table are skipped so that
// no offset outside it is ever read.
#include "game/drawing/font_text.h"

#include <cstdarg>
#include <cstdio>

#include "game/drawing/sprite_regions.h"

// Entry i is the left edge in the strip of glyph FontFirstChar + i, and its width is the next
// entry minus it: 'A' (index 17) spans 103 to 113, 10 pixels; the end entry 532 closes 'z' at 7
// pixels, and '`' shares 357 with 'a', so it is 0 wide.
const int FontGlyphOffsets[FontGlyphCount + 1] = {
    0,   7,   12,  18,  24,  31,  37,  44,  50,  57,                 // 0-9
    64,  67,  70,  75,  81,  86,  93,                                // : ; < = > ? @
    103, 113, 122, 131, 140, 149, 158, 167, 176, 179,                // A-J
    185, 194, 203, 214, 223, 232, 241, 250, 259, 268,                // K-T
    277, 286, 296, 307, 315, 322,                                    // U-Z
    328, 333, 340, 345, 353, 357,                                    // [ \ ] ^ _ `
    357, 364, 371, 377, 384, 391, 397, 404, 411, 414,                // a-j
    418, 425, 428, 439, 446, 453, 460, 467, 473, 480,                // k-t
    486, 493, 500, 511, 518, 525,                                    // u-z
    532,                                                             // end
};

void DrawFontString(int x, int y, const char* text) {
  const SpriteRegion& strip = SpriteRegions[RegionFontStrip];
  int pen = x;
  for (const char* p = text; *p != '\0'; ++p) {
    // Read as unsigned, so a byte above 127 becomes a large code that the range check drops, not a
    // negative index.
    const int c = static_cast<unsigned char>(*p);
    if (c == ' ') {
      pen += FontSpaceWidth;
      continue;
    }
    if (c < FontFirstChar || c > FontLastChar) continue;
    const int left = FontGlyphOffsets[c - FontFirstChar];
    const int width = FontGlyphOffsets[c - FontFirstChar + 1] - left;
    DrawPicture(SpriteSurface, BackBufferSurface, strip.x + left, strip.y, pen, y, width,
                strip.height, true);
    pen += width;
  }
}

void DrawFontText(int x, int y, const char* format, ...) {
  char text[FontTextMaxLength + 1];
  va_list args;
  va_start(args, format);
  // vsnprintf cuts output over 255 characters and still ends it with a NUL; written is then the
  // full length, so only a negative result, an encoding error, stops the draw.
  const int written = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (written < 0) return;
  DrawFontString(x, y, text);
}
