// What a frame of the episode end shows, shared by both editions' episode-end state: the player hops
// on the door while the objects move and the spiral turns outwards under the episode banner.
#include "game/core/game_globals.h"
#include "game/drawing/sprite_regions.h"
#include "game/objects/game_objects.h"
#include "game/stage/tile_map.h"
#include "game/states/game_state_machine.h"
#include "game/transitions/spiral.h"

void DrawEpisodeEnd() {
  DrawTileMap(Stage, TileSheetSurface);
  GameObject* player = FindObject(ObjPlayer, 1);
  if (player != nullptr && player->vy == 0.0f) BounceObject(player);
  UpdateAndDrawObjects();
  AnimateObjects();
  DrawSpiral(false);
  DrawBanner(RegionEpisodeBanner);
}
