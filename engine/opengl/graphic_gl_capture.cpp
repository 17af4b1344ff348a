// KGraphicGL screen captures: the back or front buffer read into a new texture, upright, with an
// optional per-pixel callback (OpenGL rows, bottom first) and the colour key.
#include <GL/gl.h>

#include <cstdlib>

#include "engine/opengl/graphic_gl.h"

// Reads the whole ScreenWidth by ScreenHeight area of the chosen buffer into a scratch array, then
// copies it upside down into a zeroed square texel array of TextureSide's size. That array
// replaces this picture's texture. The image size becomes the screen size, so later draws address
// the capture like a loaded picture.
bool KGraphicGL::Capture(unsigned int buffer, CaptureCallback callback, bool keyed, int internalFormat) {
  const int w = ScreenWidth, h = ScreenHeight;
  const int side = TextureSide(w, h);
  textureWidth = textureHeight = float(side);
  uint8_t* screen = static_cast<uint8_t*>(std::malloc(size_t(w > 0 ? w : 1) * size_t(h > 0 ? h : 1) * 4));
  uint8_t* texels = static_cast<uint8_t*>(std::calloc(size_t(side) * size_t(side), 4));
  if (!screen || !texels) {
    std::free(screen);
    std::free(texels);
    return false;
  }
  glReadBuffer(buffer);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, screen);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = screen + (size_t(y) * w + x) * 4;
      int r = p[0], g = p[1], b = p[2];
      if (callback) callback(x, y, &r, &g, &b);
      // glReadPixels returns the bottom row first, so writing to row h - 1 - y puts the screen's
      // top at texel row 0, as loads do; with h 600, read row 0 lands in row 599.
      uint8_t* texel = texels + (size_t(h - 1 - y) * side + x) * 4;
      texel[0] = uint8_t(r);
      texel[1] = uint8_t(g);
      texel[2] = uint8_t(b);
      texel[3] = 255;
      // The key test uses the values after the callback has run, and a match becomes fully
      // transparent black.
      if (keyed && keyOn && texel[0] == keyRed && texel[1] == keyGreen && texel[2] == keyBlue)
        texel[0] = texel[1] = texel[2] = texel[3] = 0;
    }
  }
  glEnable(GL_TEXTURE_2D);
  glLoadIdentity();
  // A picture captured again drops its old texture first.
  if (texture != 0) glDeleteTextures(1, &texture);
  glGenTextures(1, &texture);
  // Bind does nothing when CurrentGLTexture already holds this id, which a reused id can; the
  // direct bind after it makes the new texture bound in either case.
  Bind();
  glBindTexture(GL_TEXTURE_2D, texture);
  BlendOn();
  glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  imageWidth = float(w);
  imageHeight = float(h);
  std::free(screen);
  std::free(texels);
  return true;
}

bool KGraphicGL::CaptureBackBuffer(CaptureCallback callback) { return Capture(GL_BACK, callback, true, GL_RGBA8); }

bool KGraphicGL::CaptureFrontBuffer() { return Capture(GL_FRONT, nullptr, false, GL_RGB); }
