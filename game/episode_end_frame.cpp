// What a frame of the episode end shows, shared by both editions' episode-end state: the player hops
// on the door while the objects move and the spiral turns outwards under the episode banner.
#include "game_globals.h"
#include "game_objects.h"
#include "game_state_machine.h"
#include "spiral.h"
#include "sprite_regions.h"
#include "tile_map.h"

void DrawEpisodeEnd() {
  DrawTileMap(Stage, TileSheetSurface);
  GameObject* player = FindObject(ObjPlayer, 1);
  if (player != nullptr && player->vy == 0.0f) BounceObject(player);
  UpdateAndDrawObjects();
  AnimateObjects();
  DrawSpiral(false);
  DrawBanner(RegionEpisodeBanner);
}
