// A classic picture handle is an IDirectDrawSurface reference; these convert between the two views.
#pragma once

#include <ddraw.h>

#include "game/core/platform_ops.h"

inline IDirectDrawSurface* AsSurface(PictureHandle picture) {
  return reinterpret_cast<IDirectDrawSurface*>(picture);
}
inline PictureHandle AsPicture(IDirectDrawSurface* surface) { return reinterpret_cast<PictureHandle>(surface); }
