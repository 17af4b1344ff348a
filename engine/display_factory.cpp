// The factories of displays and pictures; the back end is chosen here, once, from the remembered value.
#include "app_folder.h"
#include "backend_factories.h"
#include "display.h"

namespace {
DisplayBackEnd lastBackEnd = 0;
}

void KDisplay::ResetView() { SetView(0, 0, 0, 1.0f, false); }

KDisplay* CreateDisplay(DisplayBackEnd backEnd, bool depthBuffer) {
  lastBackEnd = backEnd;
  InitAppFolder();
  return backEnd != 0 ? NewDisplayGL(depthBuffer) : NewDisplayD3D(depthBuffer);
}

KGraphic* CreateGraphic() { return lastBackEnd != 0 ? NewGraphicGL() : NewGraphicD3D(); }

DisplayBackEnd LastDisplayBackEnd() { return lastBackEnd; }
