// The proportional bitmap font of the SpriteSheet: glyphs '0' to 'z' cut from one strip.
#pragma once

// Glyph of code c spans the strip from entry c - 48 to entry c - 47.
inline constexpr int FontFirstChar = '0';
inline constexpr int FontLastChar = 'z';
inline constexpr int FontGlyphCount = FontLastChar - FontFirstChar + 1;
extern const int FontGlyphOffsets[FontGlyphCount + 1];

inline constexpr int FontSpaceWidth = 6;
inline constexpr int FontTextMaxLength = 255;

// Formats like printf (at most 255 characters) and draws the text from (x, y) to the right. A space
// moves the pen 6 pixels; a character without a glyph draws nothing and does not move the pen.
void DrawFontText(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));

// Draws text as it stands, with no formatting.
void DrawFontString(int x, int y, const char* text);
