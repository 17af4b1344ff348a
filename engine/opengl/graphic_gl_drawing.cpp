// KGraphicGL textured drawing: the opaque and blended rectangle family with integer or float
// destinations, turned and zoomed, stretched and free quadrilaterals, one immediate-mode quad each.
#include <GL/gl.h>

#include <utility>

#include "engine/opengl/graphic_gl.h"

// Every textured draw binds the picture's texture through Bind and sends one GL_QUADS whose
// texture coordinates are the source rectangle divided by the texture side. Screen y, measured
// down from the top, becomes OpenGL y through ScreenHeight - dy, and Quad builds the rectangle
// downward from that top edge. Blended forms take their factors from SetBlendMode through BlendOn
// and their colour from the tint, then put the colour back to white. Turned and zoomed forms push
// the model-view matrix, move to the turning point, rotate and scale, and draw the quad around
// that point.
void KGraphicGL::BlendOn() {
  glEnable(GL_BLEND);
  glBlendFunc(blendSource, blendDest);
}

// A tint multiplies the alpha: alpha 0.5 with tintAlpha 0.5 draws at 0.25.
void KGraphicGL::SetDrawColour(float alpha) {
  if (tintOn)
    glColor4f(tintRed, tintGreen, tintBlue, alpha * tintAlpha);
  else
    glColor4f(1, 1, 1, alpha);
}

namespace {

// The overload chosen by QuadVertices' type sends integer or float vertices.
void Vertex(int x, int y) { glVertex2i(x, y); }
void Vertex(float x, float y) { glVertex2f(x, y); }

// The four corners from (left, top) in the order the quad is drawn, with their texture coordinates.
template <typename T>
void QuadVertices(T left, T top, T w, T h, float sLeft, float sTop, float sRight, float sBottom) {
  // Corners run top-left, bottom-left, bottom-right, top-right; bottom is top - h because OpenGL y
  // grows upward.
  glTexCoord2f(sLeft, sTop);
  Vertex(left, top);
  glTexCoord2f(sLeft, sBottom);
  Vertex(left, T(top - h));
  glTexCoord2f(sRight, sBottom);
  Vertex(T(left + w), T(top - h));
  glTexCoord2f(sRight, sTop);
  Vertex(T(left + w), top);
}

}  // namespace

// The caller has pushed the model-view matrix; integer quads truncate the size and send integer vertices.
void KGraphicGL::Quad(float x1, float y1, float x2, float y2, float left, float top, bool mirrorX, bool mirrorY,
                      bool integer) {
  // Mirroring swaps texture coordinates, not vertices: with x1 0, x2 32 and a side of 64, mirrorX
  // puts 0.5 at the left edge and 0 at the right.
  float sLeft = x1, sRight = x2, sTop = y1, sBottom = y2;
  if (mirrorX) std::swap(sLeft, sRight);
  if (mirrorY) std::swap(sTop, sBottom);
  const float tw = textureWidth, th = textureHeight;
  glBegin(GL_QUADS);
  // The integer form truncates position and size, so a width of 31.7 draws 31 units wide.
  if (integer)
    QuadVertices(int(left), int(top), int(x2 - x1), int(y2 - y1), sLeft / tw, sTop / th, sRight / tw, sBottom / th);
  else
    QuadVertices(left, top, x2 - x1, y2 - y1, sLeft / tw, sTop / th, sRight / tw, sBottom / th);
  glEnd();
}

void KGraphicGL::CopyRect(float x1, float y1, float x2, float y2, short dx, short dy, bool mirrorX, bool mirrorY) {
  Bind();
  // Blending is switched off, so texel alpha is ignored and the quad takes whatever GL colour is
  // current, which the blended draws leave at white.
  glDisable(GL_BLEND);
  glPushMatrix();
  // With ScreenHeight 600 and dy 100, the quad's top edge is at OpenGL y 500.
  Quad(x1, y1, x2, y2, dx, short(ScreenHeight - dy), mirrorX, mirrorY, true);
  glPopMatrix();
}

void KGraphicGL::CopyRectF(float x1, float y1, float x2, float y2, float dx, float dy, bool mirrorX, bool mirrorY) {
  Bind();
  glDisable(GL_BLEND);
  glPushMatrix();
  Quad(x1, y1, x2, y2, dx, ScreenHeight - dy, mirrorX, mirrorY, false);
  glPopMatrix();
}

void KGraphicGL::BlendRect(float x1, float y1, float x2, float y2, short dx, short dy, bool mirrorX, bool mirrorY) {
  Bind();
  BlendOn();
  // SetDrawColour is called even at full alpha so that a tint still applies.
  SetDrawColour(1);
  glPushMatrix();
  Quad(x1, y1, x2, y2, dx, short(ScreenHeight - dy), mirrorX, mirrorY, true);
  glPopMatrix();
  // White is restored so that later opaque and untextured draws are not tinted.
  glColor4f(1, 1, 1, 1);
}

void KGraphicGL::BlendRectF(float x1, float y1, float x2, float y2, float dx, float dy, bool mirrorX, bool mirrorY) {
  Bind();
  BlendOn();
  SetDrawColour(1);
  glPushMatrix();
  Quad(x1, y1, x2, y2, dx, ScreenHeight - dy, mirrorX, mirrorY, false);
  glPopMatrix();
  glColor4f(1, 1, 1, 1);
}

void KGraphicGL::DrawSprite(float x1, float y1, float x2, float y2, short dx, short dy) {
  CopyRect(x1, y1, x2, y2, dx, dy, false, false);
}

void KGraphicGL::DrawSpriteKeyed(float x1, float y1, float x2, float y2, short dx, short dy) {
  // The blended path lets texels given alpha 0 by the colour key disappear under the alpha blend
  // mode.
  BlendRect(x1, y1, x2, y2, dx, dy, false, false);
}

// Opaque, always transformed about the destination centre; dy arrives as float (16-bit for the integer form).
void KGraphicGL::CopyTransformed(float x1, float y1, float x2, float y2, float dx, float top, float angle, float zoom,
                                 bool mirrorX, bool mirrorY, bool integer) {
  // A zoom of 0 draws nothing.
  if (zoom == 0) return;
  const float w = x2 - x1, h = y2 - y1;
  Bind();
  glDisable(GL_BLEND);
  glPushMatrix();
  // The origin moves to the destination centre: dx 100 and width 64 give x 132; the quad then
  // starts at (-w/2, h/2), so rotation and scaling happen about its centre.
  glTranslatef(dx + w / 2, top - h / 2, 0);
  glRotatef(angle, 0, 0, 1);
  glScalef(zoom, zoom, 0);
  // The cast truncates toward zero, so a width of 33 starts the quad at -16.
  if (integer)
    Quad(x1, y1, x2, y2, float(int(-w / 2)), float(int(h / 2)), mirrorX, mirrorY, true);
  else
    Quad(x1, y1, x2, y2, -w / 2, h / 2, mirrorX, mirrorY, false);
  glPopMatrix();
}

void KGraphicGL::CopyRectTransformed(float x1, float y1, float x2, float y2, short dx, short dy, float angle,
                                     float zoom, bool mirrorX, bool mirrorY) {
  CopyTransformed(x1, y1, x2, y2, dx, short(ScreenHeight - dy), angle, zoom, mirrorX, mirrorY, true);
}

void KGraphicGL::CopyRectTransformedF(float x1, float y1, float x2, float y2, float dx, float dy, float angle,
                                      float zoom, bool mirrorX, bool mirrorY) {
  CopyTransformed(x1, y1, x2, y2, dx, ScreenHeight - dy, angle, zoom, mirrorX, mirrorY, false);
}

// Blended, turned and zoomed about the destination centre moved by the pivot; untransformed at angle 0, zoom 1.
void KGraphicGL::BlendTransformed(float x1, float y1, float x2, float y2, float dx, float top, float angle, float zoom,
                                  float alpha, bool mirrorX, bool mirrorY, float pivotX, float pivotY, bool integer) {
  // Nothing is drawn when zoom is 0 or alpha is 0 or below.
  if (zoom == 0 || alpha <= 0) return;
  glPushMatrix();
  // The pivot moves the turning point away from the picture's centre. With width 64 and pivotX 10,
  // hw is 42 and the quad spans -42 to 22, so the turning point lies 10 units right of the centre.
  const float hw = (x2 - x1) / 2 + pivotX, hh = (y2 - y1) / 2 + pivotY;
  float left = dx, cornerTop = top;
  // With no turn and no zoom, the matrix is left alone and the quad is drawn at dx and top
  // directly.
  if (angle != 0 || zoom != 1) {
    glTranslatef(dx + hw, top - hh, 0);
    if (angle != 0) glRotatef(angle, 0, 0, 1);
    if (zoom != 1) glScalef(zoom, zoom, 0);
    left = integer ? float(int(-hw)) : -hw;
    cornerTop = integer ? float(int(hh)) : hh;
  }
  SetDrawColour(alpha);
  Bind();
  BlendOn();
  Quad(x1, y1, x2, y2, left, cornerTop, mirrorX, mirrorY, integer);
  glColor4f(1, 1, 1, 1);
  glPopMatrix();
}

void KGraphicGL::BlendRectTransformed(float x1, float y1, float x2, float y2, short dx, short dy, float angle,
                                      float zoom, float alpha, bool mirrorX, bool mirrorY, float pivotX, float pivotY) {
  BlendTransformed(x1, y1, x2, y2, dx, short(ScreenHeight - dy), angle, zoom, alpha, mirrorX, mirrorY, pivotX, pivotY,
                   true);
}

void KGraphicGL::BlendRectTransformedF(float x1, float y1, float x2, float y2, float dx, float dy, float angle,
                                       float zoom, float alpha, bool mirrorX, bool mirrorY, float pivotX,
                                       float pivotY) {
  BlendTransformed(x1, y1, x2, y2, dx, ScreenHeight - dy, angle, zoom, alpha, mirrorX, mirrorY, pivotX, pivotY, false);
}

void KGraphicGL::BlendStretched(float x1, float y1, float x2, float y2, float left, float top, float right,
                                float bottom, float alpha, float angle, bool mirrorX, bool mirrorY, float pivotX,
                                float pivotY) {
  Bind();
  BlendOn();
  // Without a tint, a negative alpha draws fully opaque; with a tint, the alpha is multiplied as
  // given.
  if (tintOn)
    glColor4f(tintRed, tintGreen, tintBlue, alpha * tintAlpha);
  else
    glColor4f(1, 1, 1, alpha < 0 ? 1 : alpha);
  glPushMatrix();
  const float H = ScreenHeight;
  float originX = 0, originY = 0;
  // The rectangle's centre, moved by the pivot, is the turning point; with H 600, top 100, bottom
  // 200 and pivotY 0, originY is 500 - 50 = 450.
  if (angle != 0) {
    originX = left + (right - left) / 2 + pivotX;
    originY = (H - top) - ((bottom - top) / 2 + pivotY);
    glTranslatef(originX, originY, 0);
    glRotatef(angle, 0, 0, 1);
  }
  float sLeft = x1, sRight = x2, sTop = y1, sBottom = y2;
  if (mirrorX) std::swap(sLeft, sRight);
  if (mirrorY) std::swap(sTop, sBottom);
  // Vertices are truncated and taken relative to the turning point; when there is no angle the
  // origin stays 0, so they are absolute OpenGL coordinates.
  const int l = int(left - originX), r = int(right - originX);
  const int t = int(H - top - originY), b = int(H - bottom - originY);
  const float tw = textureWidth, th = textureHeight;
  glBegin(GL_QUADS);
  glTexCoord2f(sLeft / tw, sTop / th);
  glVertex2i(l, t);
  glTexCoord2f(sLeft / tw, sBottom / th);
  glVertex2i(l, b);
  glTexCoord2f(sRight / tw, sBottom / th);
  glVertex2i(r, b);
  glTexCoord2f(sRight / tw, sTop / th);
  glVertex2i(r, t);
  glEnd();
  glColor4f(1, 1, 1, 1);
  glPopMatrix();
}

// Each source point maps to the destination point of the same index, and GL_QUADS joins them in
// the order given. Destination y is flipped and truncated, and there is no alpha argument, so only
// the tint alpha applies.
void KGraphicGL::BlendQuad(float sx1, float sy1, float sx2, float sy2, float sx3, float sy3, float sx4, float sy4,
                           float dx1, float dy1, float dx2, float dy2, float dx3, float dy3, float dx4, float dy4) {
  Bind();
  BlendOn();
  SetDrawColour(1);
  glPushMatrix();
  const float H = ScreenHeight, tw = textureWidth, th = textureHeight;
  const float points[4][4] = {{sx1, sy1, dx1, dy1}, {sx2, sy2, dx2, dy2}, {sx3, sy3, dx3, dy3}, {sx4, sy4, dx4, dy4}};
  glBegin(GL_QUADS);
  for (const auto& p : points) {
    glTexCoord2f(p[0] / tw, p[1] / th);
    glVertex2i(int(p[2]), int(H - p[3]));
  }
  glEnd();
  glPopMatrix();
  glColor4f(1, 1, 1, 1);
}

// Texture coordinates run from texScale at the top-left corner to 0 at the bottom-right, the
// reverse of Quad on both axes. A texScale above 1 repeats the picture when the wrap mode is
// repeat, as BindForRepeat sets it.
void KGraphicGL::DrawWholeRotated(short x, short y, short w, short h, float texScale, float angle) {
  glDisable(GL_BLEND);
  Bind();
  glPushMatrix();
  // Integer halves: a width of 65 gives hw 32.
  const short hw = short(w / 2), hh = short(h / 2);
  glTranslatef(float(x + hw), float((ScreenHeight - y) - hh), 0);
  glRotatef(angle, 0, 0, 1);
  glBegin(GL_QUADS);
  glTexCoord2f(texScale, texScale);
  glVertex2i(-hw, hh);
  glTexCoord2f(texScale, 0);
  glVertex2i(-hw, -hh);
  glTexCoord2f(0, 0);
  glVertex2i(hw, -hh);
  glTexCoord2f(0, texScale);
  glVertex2i(hw, hh);
  glEnd();
  glPopMatrix();
}
