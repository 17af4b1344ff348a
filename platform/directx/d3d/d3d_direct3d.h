// The Direct3D 7 object that a version-7 DirectDraw object hands out, and the device ids it knows.
#pragma once
#include <d3d.h>

namespace ddraw7 {
class DirectDraw7;
}

namespace d3d {

// A new Direct3D object over that DirectDraw object's surfaces (one reference), or null.
IDirect3D7* NewDirect3D7(ddraw7::DirectDraw7* directDraw);

}  // namespace d3d
