// The classic stage picture: each stage is composed once into BackgroundSurface, and the hole
// patches and a surface restore keep that picture in step with the grid.
#pragma once

#include "game/core/platform_ops.h"

// Reads the stage (with the move to the next episode when it is missing), creates its objects and
// spawners, leaving their codes in the grid, and draws every other cell over the episode background:
// through the opening curtain when one is pending, else straight into target. Nothing without a
// target or a tile sheet, or for a stage below 1. After a move to the next episode the tiles come
// from that episode's sheet, since the move released the one given.
void LoadAndDrawLevel(int stage, PictureHandle tileSheet, PictureHandle target);

// The tile of a cell's code, keyed, from tileSheet into target (codes below 0 as code 0).
void DrawStageTile(PictureHandle tileSheet, PictureHandle target, int cell);

// The stage picture again from the current grid, into BackgroundSurface: nothing is read or created,
// and an open hole shows the episode background.
void RenderStageFromGrid();
