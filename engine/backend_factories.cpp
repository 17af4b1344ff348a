// Makes each back end's objects; a back end whose classes are not in the build yet yields null.
#include "backend_factories.h"

#include <new>

#if __has_include("display_gl.h")
#include "display_gl.h"
#endif
#if __has_include("graphic_gl.h")
#include "graphic_gl.h"
#endif
#if __has_include("display_d3d.h")
#include "display_d3d.h"
#endif
#if __has_include("graphic_d3d.h")
#include "graphic_d3d.h"
#endif

// The object is built only when display_gl.h is found at compile time. The nothrow new also
// returns null when allocation fails, so null can mean either an absent back end or a failed
// allocation.
KDisplay* NewDisplayGL(bool depthBuffer) {
#if __has_include("display_gl.h")
  return new (std::nothrow) KDisplayGL(depthBuffer);
#else
  (void)depthBuffer;
  return nullptr;
#endif
}

// The same for the Direct3D display, built only when display_d3d.h is present.
KDisplay* NewDisplayD3D(bool depthBuffer) {
#if __has_include("display_d3d.h")
  return new (std::nothrow) KDisplayD3D(depthBuffer);
#else
  (void)depthBuffer;
  return nullptr;
#endif
}

// The same rule for the graphic objects: null without graphic_gl.h or when allocation fails.
KGraphic* NewGraphicGL() {
#if __has_include("graphic_gl.h")
  return new (std::nothrow) KGraphicGL;
#else
  return nullptr;
#endif
}

// Null without graphic_d3d.h or when allocation fails.
KGraphic* NewGraphicD3D() {
#if __has_include("graphic_d3d.h")
  return new (std::nothrow) KGraphicD3D;
#else
  return nullptr;
#endif
}
