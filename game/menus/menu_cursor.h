// The menu cursor that the title, options and episode screens share: moving it between items,
// choosing with Enter, and its idle bob.
#pragma once

#include <cstdint>

#include "game/core/key_edge.h"
#include "game/menus/menu_layout.h"

// Moves the cursor between the layout's items with Up and Down (wrapping) and returns the item chosen
// with Enter (1 to itemCount), or 0. The cursor keeps its x.
int UpdateMenuCursor(int itemCount, const MenuCursorLayout& layout, uint32_t flags);

enum class BobAxis { X, Y };

// One frame of the cursor's swing of about 8 pixels along the axis, driven by phase.
void BobMenuCursor(BobAxis axis, double& phase);
