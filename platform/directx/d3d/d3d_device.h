// The software Direct3D 7 device: transform and render states, scenes, clears and primitives drawn by the
// rasteriser into its render target (and the z-buffer attached to it).
#pragma once
#include <d3d.h>

namespace ddraw7 {
class Surface7;
}

namespace d3d {

// A device drawing into target (one reference held on it), or null when memory runs out.
IDirect3DDevice7* NewDevice(ddraw7::Surface7* target);

}  // namespace d3d
