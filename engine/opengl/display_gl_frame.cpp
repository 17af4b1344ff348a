// KDisplayGL frames: the 2D view, presenting with the fade overlay and the frame cap, and the wait
// while the window is in the background.
#include <GL/gl.h>

#include "engine/clock/engine_clock.h"
#include "engine/clock/frame_pacing.h"
#include "engine/input/user_input.h"
#include "engine/opengl/display_gl.h"
#include "engine/opengl/graphic_gl.h"

namespace {

// Engine game time at the end of the previous present.
uint32_t lastPresentTime = 0;

// Rectangle textures are switched off even where the extension is missing (the error is harmless).
constexpr GLenum RectangleTextureTarget = 0x84F5;

}  // namespace

void KDisplayGL::SetView(float originX, float originY, float angleDegrees, float zoom, bool clear) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width, 0, height, -100, 100);
  glMatrixMode(GL_MODELVIEW);
  if (clear) {
    glClearColor(backgroundColour[0], backgroundColour[1], backgroundColour[2], backgroundColour[3]);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glLoadIdentity();
  glTranslatef(float(width / 2), float(height / 2), 0);
  glRotatef(angleDegrees, 0, 0, 1);
  glScalef(zoom, zoom, 0);
  glTranslatef(float(-(width / 2)), float(-(height / 2)), 0);
  if (zoom != 0) glTranslatef(originX / zoom, originY / zoom, 0);
  glDisable(GL_DEPTH_TEST);
  glViewport(0, 0, width, height);
  glEnable(GL_DITHER);
}

void KDisplayGL::DrawFadeOverlay() {
  ResetView();
  float alpha = 1 - fadeLevel;
  if (alpha < 0) alpha = 0;
  if (alpha > 1) alpha = 1;
  glDisable(GL_TEXTURE_2D);
  glDisable(RectangleTextureTarget);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(0, 0, 0, alpha);
  glBegin(GL_QUADS);
  glVertex3i(0, height, 0);
  glVertex3i(width, height, 0);
  glVertex3i(width, 0, 0);
  glVertex3i(0, 0, 0);
  glEnd();
  glDisable(GL_BLEND);
  glColor4f(1, 1, 1, 1);
  KGraphicGL::CurrentGLTexture = KGraphicGL::NoTexture;
}

void KDisplayGL::SetFrameRateCap(int framesPerSecond) {
  frameCapMs = FrameCapFromRate(framesPerSecond);
  if (frameCapMs < 0 && hasSwapControl && SwapIntervalEXT) SwapIntervalEXT(0);
}

void KDisplayGL::PresentFrame(bool waitWhileInactive, bool resetView) {
  if (softwarePointer) {
    ResetView();
    KUserInput::DrawPointerSprite();
  }
  const uint32_t t0 = KClock::GetGameTime();
  if (frameCapMs >= 0 && hasSwapControl && SwapIntervalEXT) SwapIntervalEXT(1);
  if (fadeLevel < 1.0f) DrawFadeOverlay();
  SwapBuffers(deviceContext);
  if (resetView) ResetView();
  PumpMessages();
  EndPresentWithinCap(lastPresentTime, frameCapMs, t0);
  if (waitWhileInactive) WaitWhileInBackground(window);
}
