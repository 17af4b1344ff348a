// KGraphicGL untextured drawing (filled rectangle, line, point) and the settings that change how a
// picture draws: blend mode, tint, smoothing, wrapping.
#include <GL/gl.h>

#include "engine/opengl/graphic_gl.h"

// Untextured draws switch texturing off and mark CurrentGLTexture as NoTexture, so the next Bind
// enables texturing and binds again. They end with blending off and the colour back to white.
// Screen y is flipped through ScreenHeight. The setters store blend factors and the tint for the
// textured draws, while smoothing and wrapping change the parameters of this picture's texture
// after binding it.
void KGraphicGL::UntexturedBegin() {
  glDisable(GL_TEXTURE_2D);
  CurrentGLTexture = NoTexture;
}

void KGraphicGL::UntexturedEnd() {
  glDisable(GL_BLEND);
  glColor4f(1, 1, 1, 1);
}

void KGraphicGL::FillRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a) {
  UntexturedBegin();
  // Only an alpha of exactly 1 draws opaque; any other value blends with the usual alpha factors,
  // whatever blend mode is set.
  if (a != 1.0f) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(r, g, b, a);
  } else {
    glDisable(GL_BLEND);
    glColor3f(r, g, b);
  }
  const float H = ScreenHeight;
  glBegin(GL_QUADS);
  glVertex2i(int(x1), int(H - y1));
  glVertex2i(int(x2), int(H - y1));
  glVertex2i(int(x2), int(H - y2));
  glVertex2i(int(x1), int(H - y2));
  glEnd();
  UntexturedEnd();
}

void KGraphicGL::DrawSegment(float x1, float y1, float x2, float y2, float r, float g, float b, float a) {
  UntexturedBegin();
  BlendOn();
  glColor4f(r, g, b, a);
  const float H = ScreenHeight;
  // A line loop of two points draws the single segment between them.
  glBegin(GL_LINE_LOOP);
  glVertex2f(x1, H - y1);
  glVertex2f(x2, H - y2);
  glEnd();
  UntexturedEnd();
}

void KGraphicGL::PutPixel(float x, float y, float r, float g, float b, float a) {
  UntexturedBegin();
  BlendOn();
  glColor4f(r, g, b, a);
  glBegin(GL_POINTS);
  glVertex2d(double(x), double(ScreenHeight) - double(y));
  glEnd();
  UntexturedEnd();
}

void KGraphicGL::SetBlendMode(int mode) {
  static const GLenum factors[BlendModeCount][2] = {{GL_SRC_ALPHA, GL_DST_ALPHA},
                                       {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
                                       {GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
                                       {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA}};
  // The table is indexed by mode, and a mode outside it leaves the factors unchanged.
  if (mode < 0 || mode >= BlendModeCount) return;
  blendSource = uint16_t(factors[mode][0]);
  blendDest = uint16_t(factors[mode][1]);
}

void KGraphicGL::SetTint(float r, float g, float b, float a) {
  // All four values at exactly 1 switch the tint off. Other values are clamped to 0 through 1, so
  // 1.5 becomes 1.
  if (r == 1.0f && g == 1.0f && b == 1.0f && a == 1.0f) {
    tintOn = false;
    return;
  }
  auto clamp = [](float v) { return v > 1 ? 1.0f : v < 0 ? 0.0f : v; };
  tintRed = clamp(r);
  tintGreen = clamp(g);
  tintBlue = clamp(b);
  tintAlpha = clamp(a);
  tintOn = true;
}

// The filter stays on the texture until it is changed again, and UploadTexels resets it to nearest
// on every new texture.
void KGraphicGL::SetSmoothing(bool on) {
  Bind();
  const GLint filter = on ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
}

void KGraphicGL::SetWrapRepeat(bool on) {
  // The stored flag makes later loads create their texture with the same wrap mode.
  wrapRepeat = on;
  Bind();
  const GLint wrap = on ? GL_REPEAT : GL_CLAMP;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Sets repeat on the texture without storing it in wrapRepeat, so a later load goes back to the
// stored mode.
void KGraphicGL::BindForRepeat() {
  glEnable(GL_TEXTURE_2D);
  Bind();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}
