// What a frame of the episode end shows, shared by both editions' episode-end state: the player hops
// on the door while the objects move and the spiral turns outwards under the episode banner.
#include "core/game_globals.h"
#include "drawing/sprite_regions.h"
#include "objects/game_objects.h"
#include "stage/tile_map.h"
#include "states/game_state_machine.h"
#include "transitions/spiral.h"

void DrawEpisodeEnd() {
  DrawTileMap(Stage, TileSheetSurface);
  GameObject* player = FindObject(ObjPlayer, 1);
  if (player != nullptr && player->vy == 0.0f) BounceObject(player);
  UpdateAndDrawObjects();
  AnimateObjects();
  DrawSpiral(false);
  DrawBanner(RegionEpisodeBanner);
}
