// Menu cursor movement, Enter choice and bob; every menu sound plays at EffectsVolume.
#include "game/menus/menu_cursor.h"

#include <cmath>

#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/menus/menu_state.h"
#include "game/objects/game_objects.h"
#include "game/sound/sound_table.h"

int UpdateMenuCursor(int itemCount, int spacing, int /*x*/, int y, uint32_t flags) {
  GameObject* cursor = FindObject(ObjMenuCursor, 1);
  // MenuItem changes and the rollover sounds even when there is no cursor object. Only the
  // cursor's y moves.
  auto moveTo = [&](int item) {
    MenuItem = item;
    PlayEffect(SfxRollover, EffectsVolume);
    if (cursor != nullptr) cursor->y = static_cast<float>(y + spacing * MenuItem);
  };
  // Moves wrap: with 4 items, Down on item 3 goes to 0, and Up on item 0 goes to 3.
  if (KeyEdge((flags & InputDown) != 0, MenuDownLatch)) moveTo(MenuItem + 1 >= itemCount ? 0 : MenuItem + 1);
  if (KeyEdge((flags & InputUp) != 0, MenuUpLatch)) moveTo(MenuItem <= 0 ? itemCount - 1 : MenuItem - 1);
  // Enter chooses only after it has been seen released. Choosing clears the latch, so holding
  // Enter chooses once, and an Enter still held from the previous screen does nothing.
  if ((flags & InputEnter) == 0) {
    EnterLatch = true;
    return 0;
  }
  if (!EnterLatch) return 0;
  PlayEffect(SfxClick, EffectsVolume);
  EnterLatch = false;
  return MenuItem + 1;
}

void BobMenuCursor(BobAxis axis, double& phase) {
  GameObject* cursor = FindObject(ObjMenuCursor, 1);
  if (cursor == nullptr) return;
  float& coordinate = axis == BobAxis::X ? cursor->x : cursor->y;
  // The step is scaled by FrameTime, so the swing does not depend on frame rate. The phase wraps
  // at 6.25, just under 2π, after about 1250 units of FrameTime.
  coordinate = static_cast<float>(coordinate + std::sin(phase) * FrameTime * 0.02);
  phase += FrameTime * 0.005;
  if (phase >= 6.25) phase = 0.0;
}
