// KDisplayGL::SaveScreenImage: the back buffer, optionally scaled into the bottom-left corner first,
// read with glReadPixels and written through the image kit (format 0 BMP, 1 JPEG, 2 TGA, 3 PNG).
#include <GL/gl.h>

#include <cstdlib>

#include "engine/opengl/display_gl.h"
#include "engine/opengl/graphic_gl.h"
#include "engine/pictures/screen_image_file.h"

bool KDisplayGL::SaveScreenImage(const char* path, int format, int imageWidth, int imageHeight) {
  KGraphicGL screen;
  screen.CaptureBackBuffer(nullptr);
  const float screenWidth = KGraphicGL::ScreenWidth, screenHeight = KGraphicGL::ScreenHeight;
  if (imageWidth > 0 && imageHeight > 0) {
    // Scaled into the bottom-left corner, where OpenGL starts reading.
    screen.BlendStretched(0, 0, screenWidth, screenHeight, 0, screenHeight - float(imageHeight), float(imageWidth),
                          screenHeight, 1, 0, false, false, 0, 0);
  } else {
    imageWidth = int(screenWidth);
    imageHeight = int(screenHeight);
  }
  uint8_t* pixels = static_cast<uint8_t*>(std::malloc(size_t(imageWidth) * size_t(imageHeight) * 4));
  if (!pixels) return false;
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, imageWidth, imageHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  for (size_t i = 0; i < size_t(imageWidth) * size_t(imageHeight); ++i) {
    uint8_t* p = pixels + i * 4;
    const uint8_t red = p[0];
    p[0] = p[2];
    p[2] = red;
  }
  WriteScreenImage(path, format, pixels, imageWidth, imageHeight);
  std::free(pixels);
  return true;
}
