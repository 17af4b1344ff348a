// The classic per-frame tile map: the stage was drawn once into the background, which every frame
// already copies, so there is nothing to draw.
#include "game/stage/tile_map.h"

void DrawTileMap(int, PictureHandle) {}
