// The per-frame drawing of a stage's tiles over its episode background, and the loading of an
// episode's two pictures. Each lives in a file of its own so that an edition can link its own.
#pragma once

#include "game/core/platform_ops.h"

// The tile of code c in the tile sheet, which holds columns of 36 tiles.
inline int TileSourceX(int code) { return (code / 36) * 16; }
inline int TileSourceY(int code) { return (code % 36) * 16; }

// Draws the episode background and every non-empty cell; nothing at all without a tile sheet or for
// a stage below 1. The cell of an open hole with an object standing in it keeps looking open.
void DrawTileMap(int stage, PictureHandle tileSheet);

// Sets Episode and loads that episode's tile sheet and background; a picture that cannot be loaded is
// reported and left none.
void LoadEpisodePictures(int episode);
