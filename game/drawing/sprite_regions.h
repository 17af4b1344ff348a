// Every region of the SpriteSheet that the HUD, texts, banners and menu screens cut out, as one table,
// so both editions and every screen agree on the same sheet layout.
#pragma once

#include "game/core/game_globals.h"

struct SpriteRegion {
  int x;
  int y;
  int width;  // for the bars and strips: the widest part that is ever drawn
  int height;
  bool keyed;
};

enum SpriteRegionId : int {
  RegionHudBar,
  RegionFontStrip,
  RegionTitleArt,
  RegionGetReadyBanner,
  RegionDyingBanner,
  RegionStageClearedBanner,
  RegionGameOverBanner,
  RegionPauseBanner,
  RegionEpisodeBanner,
  RegionSpiral,  // also the name entry's row cursor
  RegionHelpTextsOn,
  RegionHelpTextsOff,
  RegionDifficultyEasy,
  RegionDifficultyNormal,
  RegionDifficultyHard,
  RegionVolumeBar,
  RegionProgressBar,
  RegionStageBoxes,
  RegionExtraLifePopup,
  RegionCount,
};

inline constexpr SpriteRegion SpriteRegions[RegionCount] = {
    {0, 375, 800, 24, false},   // RegionHudBar
    {266, 362, 532, 12, true},  // RegionFontStrip
    {1, 74, 200, 108, true},    // RegionTitleArt
    {209, 71, 200, 30, true},   // RegionGetReadyBanner
    {209, 101, 200, 30, true},  // RegionDyingBanner
    {209, 132, 200, 34, true},  // RegionStageClearedBanner
    {209, 166, 200, 30, true},  // RegionGameOverBanner
    {209, 192, 200, 37, true},  // RegionPauseBanner
    {177, 451, 294, 28, true},  // RegionEpisodeBanner
    {1, 277, 16, 16, true},     // RegionSpiral
    {259, 1, 54, 30, true},     // RegionHelpTextsOn
    {341, 1, 54, 30, true},     // RegionHelpTextsOff
    {251, 32, 74, 30, true},    // RegionDifficultyEasy
    {331, 32, 120, 30, true},   // RegionDifficultyNormal
    {461, 32, 74, 30, true},    // RegionDifficultyHard
    {210, 245, 280, 26, true},  // RegionVolumeBar
    {52, 276, 476, 29, true},   // RegionProgressBar
    {52, 305, 476, 29, true},   // RegionStageBoxes
    {61, 472, 16, 7, true},     // RegionExtraLifePopup
};

// Large digits 0..9 share one row; each has its own x and width.
inline constexpr int LargeDigitY = 451;
inline constexpr int LargeDigitHeight = 20;
inline constexpr int LargeDigitX[10] = {1, 20, 35, 52, 69, 88, 106, 124, 140, 159};
inline constexpr int LargeDigitWidth[10] = {18, 14, 16, 16, 18, 17, 17, 15, 18, 16};

// Small digit d sits at (SmallDigitX + SmallDigitWidth * d, SmallDigitY).
inline constexpr int SmallDigitX = 1;
inline constexpr int SmallDigitY = 472;
inline constexpr int SmallDigitWidth = 6;
inline constexpr int SmallDigitHeight = 7;

// Draws the whole region from SpriteSurface at (x, y), keyed as the table says. Screens that the
// classic edition composes once pass BackgroundSurface as the target.
void DrawSpriteRegion(SpriteRegionId id, int x, int y, PictureHandle target = BackBufferSurface);

// Draws `width` pixels of a region starting `offsetX` pixels into it: the bars and the stage-box
// strip are drawn in part.
void DrawSpriteRegionPart(SpriteRegionId id, int offsetX, int width, int destX, int destY,
                          PictureHandle target = BackBufferSurface);

// Draws a banner centred on the screen: x by its width, y as if 30 pixels high, except the episode
// banner, which is centred with its own height.
void DrawBanner(SpriteRegionId id);
