// The factories of displays and pictures; the back end is chosen here, once, from the remembered value.
#include <new>

#include "app_folder.h"
#include "display.h"
#include "display_d3d.h"
#include "display_gl.h"
#include "graphic_d3d.h"
#include "graphic_gl.h"

namespace {
DisplayBackEnd lastBackEnd = 0;
}

void KDisplay::ResetView() { SetView(0, 0, 0, 1.0f, false); }

KDisplay* CreateDisplay(DisplayBackEnd backEnd, bool depthBuffer) {
  lastBackEnd = backEnd;
  InitAppFolder();
  if (backEnd != 0) return new (std::nothrow) KDisplayGL(depthBuffer);
  return new (std::nothrow) KDisplayD3D(depthBuffer);
}

KGraphic* CreateGraphic() {
  if (lastBackEnd != 0) return new (std::nothrow) KGraphicGL;
  return new (std::nothrow) KGraphicD3D;
}

DisplayBackEnd LastDisplayBackEnd() { return lastBackEnd; }
