// Drawing of SpriteSheet regions by their table entry.
#include "game/drawing/sprite_regions.h"

void DrawSpriteRegion(SpriteRegionId id, int x, int y, PictureHandle target) {
  const SpriteRegion& r = SpriteRegions[id];
  DrawPicture(SpriteSurface, target, r.x, r.y, x, y, r.width, r.height, r.keyed);
}

void DrawSpriteRegionPart(SpriteRegionId id, int offsetX, int width, int destX, int destY,
                          PictureHandle target) {
  const SpriteRegion& r = SpriteRegions[id];
  // Always the region's full height; the caller keeps offsetX + width within the region.
  DrawPicture(SpriteSurface, target, r.x + offsetX, r.y, destX, destY, width, r.height, r.keyed);
}

void DrawBanner(SpriteRegionId id) {
  const SpriteRegion& r = SpriteRegions[id];
  constexpr int BannerHeight = 30;
  // A 200-wide banner gets x (800 - 200) / 2 = 300 and y (600 - 30) / 2 = 285 whatever its own
  // height; the 28-high episode banner gets y 286.
  const int height = id == RegionEpisodeBanner ? r.height : BannerHeight;
  DrawSpriteRegion(id, (ScreenWidth - r.width) / 2, (ScreenHeight - height) / 2);
}
