// HUD bar and number drawing: digit glyphs stand a fixed pitch apart whatever their width.
#include "game/drawing/hud.h"

#include "game/core/game_globals.h"
#include "game/drawing/score_popup.h"
#include "game/drawing/sprite_regions.h"
#include "game/files/held_conversion.h"

namespace {

constexpr int LargeDigitPitch = 16;
constexpr int SmallDigitPitch = 4;
constexpr int MaxDigits = 10;  // enough for any non-negative 32-bit value

// Splits a non-negative value into its decimal digits, most significant first; returns the count.
int DecimalDigits(int value, int (&digits)[MaxDigits]) {
  int reversed[MaxDigits];
  int count = 0;
  do {
    reversed[count++] = value % 10;
    value /= 10;
  } while (value > 0 && count < MaxDigits);
  for (int k = 0; k < count; ++k) digits[k] = reversed[count - 1 - k];
  return count;
}

}  // namespace

void DrawNumber(int value, int x, int y) {
  if (value < 0) return;
  int digits[MaxDigits];
  const int count = DecimalDigits(value, digits);
  for (int k = 0; k < count; ++k) {
    const int d = digits[k];
    DrawPicture(SpriteSurface, BackBufferSurface, LargeDigitX[d], LargeDigitY,
                x + LargeDigitPitch * k, y, LargeDigitWidth[d], LargeDigitHeight, true);
  }
}

void DrawPopupNumber(int value, int x, int y) {
  if (value == ExtraLifePopup) {
    DrawSpriteRegion(RegionExtraLifePopup, x, y);
    return;
  }
  if (value < 0) return;
  int digits[MaxDigits];
  const int count = DecimalDigits(value, digits);
  for (int k = 0; k < count; ++k) {
    DrawPicture(SpriteSurface, BackBufferSurface, SmallDigitX + SmallDigitWidth * digits[k],
                SmallDigitY, x + SmallDigitPitch * k, y, SmallDigitWidth, SmallDigitHeight, true);
  }
}

void DrawHud() {
  DrawSpriteRegion(RegionHudBar, 0, ScreenHeight - SpriteRegions[RegionHudBar].height);
  const int y = ScreenHeight - 23;
  DrawNumber(Stage, 130, y);
  DrawNumber(TruncateToInt(StageTime), 270, y);
  DrawNumber(Score, 460, y);
  DrawNumber(Lives, 690, y);
}
