// The main edition's picture handles: each is a KGraphic of the display's back end, owned by the game.
#pragma once

#include "engine/display/graphic.h"
#include "game/core/platform_ops.h"

inline KGraphic* GraphicOf(PictureHandle picture) { return reinterpret_cast<KGraphic*>(picture); }
inline PictureHandle HandleOf(KGraphic* graphic) { return reinterpret_cast<PictureHandle>(graphic); }
