// The factories of displays and pictures; the back end is chosen here, once, from the remembered value.
#include <new>

#include "engine/direct3d/display_d3d.h"
#include "engine/direct3d/graphic_d3d.h"
#include "engine/display/display.h"
#include "engine/files/app_folder.h"
#include "engine/opengl/display_gl.h"
#include "engine/opengl/graphic_gl.h"

namespace {
DisplayBackEnd lastBackEnd = Direct3DBackEnd;
}

void KDisplay::ResetView() { SetView(0, 0, 0, 1.0f, false); }

KDisplay* CreateDisplay(DisplayBackEnd backEnd, bool depthBuffer) {
  lastBackEnd = backEnd;
  InitAppFolder();
  if (backEnd != Direct3DBackEnd) return new (std::nothrow) KDisplayGL(depthBuffer);
  return new (std::nothrow) KDisplayD3D(depthBuffer);
}

KGraphic* CreateGraphic() {
  if (lastBackEnd != Direct3DBackEnd) return new (std::nothrow) KGraphicGL;
  return new (std::nothrow) KGraphicD3D;
}

DisplayBackEnd LastDisplayBackEnd() { return lastBackEnd; }
