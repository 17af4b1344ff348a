// The menu cursor that the title, options and episode screens share: moving it between items,
// choosing with Enter, and its idle bob.
#pragma once

#include <cstdint>

#include "game/core/key_edge.h"

// Moves the cursor between the items at y, y + spacing, ... with Up and Down (wrapping) and returns
// the item chosen with Enter (1 to itemCount), or 0. x is the first item's, but the cursor keeps its
// own x: the episode screen moves it along the row.
int UpdateMenuCursor(int itemCount, int spacing, int x, int y, uint32_t flags);

enum class BobAxis { X, Y };

// One frame of the cursor's swing of about 8 pixels along the axis, driven by phase.
void BobMenuCursor(BobAxis axis, double& phase);
