// The GL entry points the layer itself needs beyond GL 1.1 (framebuffer objects), and the real glGetString.
#pragma once
#include <GL/gl.h>
#include <GL/glext.h>

namespace platform {

struct GlFunctions {
  PFNGLGENFRAMEBUFFERSPROC GenFramebuffers = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC DeleteFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFERPROC BindFramebuffer = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC CheckFramebufferStatus = nullptr;
  PFNGLGENRENDERBUFFERSPROC GenRenderbuffers = nullptr;
  PFNGLDELETERENDERBUFFERSPROC DeleteRenderbuffers = nullptr;
  PFNGLBINDRENDERBUFFERPROC BindRenderbuffer = nullptr;
  PFNGLRENDERBUFFERSTORAGEPROC RenderbufferStorage = nullptr;
  PFNGLFRAMEBUFFERRENDERBUFFERPROC FramebufferRenderbuffer = nullptr;
  PFNGLBLITFRAMEBUFFERPROC BlitFramebuffer = nullptr;
  bool loaded = false;
};

// Loads the functions for the current context; false when framebuffer objects are missing.
bool LoadGlFunctions(GlFunctions* functions);

// libGL's own glGetString, bypassing the layer's version that programs call.
const GLubyte* RealGlGetString(GLenum name);
void RealGlReadBuffer(GLenum mode);
void RealGlDrawBuffer(GLenum mode);

}  // namespace platform
