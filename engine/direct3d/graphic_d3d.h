// KGraphicD3D: the Direct3D 7 picture, a managed texture drawn as textured quads in the display's world space
// (the screen point (x, y) is the world point (x, -y)), or a DirectDraw sprite surface copied with BltFast.
// Every live picture is in the PictureRegistry so that the display can rebuild them all after a loss.
#pragma once
#include <stdint.h>

#include <d3d.h>

#include "engine/direct3d/matrix.h"
#include "engine/display/graphic.h"

class CxImage;

class KGraphicD3D : public KGraphic {
 public:
  KGraphicD3D();
  ~KGraphicD3D() override;

  // Called by the Direct3D display each time it has made a device: stores the borrowed objects and the screen
  // size, forgets the bound texture and sets the device's default states.
  static void SetupRenderStates(IDirectDraw7* directDraw, IDirect3DDevice7* device, IDirectDrawSurface7* backBuffer,
                                int width, int height, int depth);
  // Reloads every live picture, first to last.
  static void ReloadAll();
  // The surface last bound to texture stage 0 by a picture; null when none is (or after untextured drawing).
  static IDirectDrawSurface7* CurrentTexture;
  static int ScreenWidth, ScreenHeight, ScreenDepth;

  // Rebuilds the picture from its path: a sprite surface or a texture, as it was made.
  bool Reload();

  bool LoadSpriteSurface(char* path, int keyX, int keyY) override;
  void DrawSprite(float x1, float y1, float x2, float y2, short dx, short dy) override;
  void DrawSpriteKeyed(float x1, float y1, float x2, float y2, short dx, short dy) override;
  bool LoadFromMemory(const char* name, const unsigned char* data, uint32_t size, bool highColour,
                      bool useAlpha) override;
  bool LoadWithMask(char* colourPath, char* maskPath, bool highColour) override;
  bool LoadFromFile(char* path, bool highColour, bool useAlpha) override;
  void Release() override;
  float GetImageWidth() override { return imageWidth; }
  float GetImageHeight() override { return imageHeight; }
  void SetSmoothing(bool on) override;
  void FillRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a) override;
  void DrawSegment(float x1, float y1, float x2, float y2, float r, float g, float b, float a) override;
  void PutPixel(float x, float y, float r, float g, float b, float a) override;
  void CopyRect(float x1, float y1, float x2, float y2, short dx, short dy, bool mirrorX, bool mirrorY) override;
  void CopyRectTransformed(float x1, float y1, float x2, float y2, short dx, short dy, float angle, float zoom,
                           bool mirrorX, bool mirrorY) override;
  void BlendRect(float x1, float y1, float x2, float y2, short dx, short dy, bool mirrorX, bool mirrorY) override;
  void BlendRectTransformed(float x1, float y1, float x2, float y2, short dx, short dy, float angle, float zoom,
                            float alpha, bool mirrorX, bool mirrorY, float pivotX, float pivotY) override;
  void CopyRectF(float x1, float y1, float x2, float y2, float dx, float dy, bool mirrorX, bool mirrorY) override;
  void CopyRectTransformedF(float x1, float y1, float x2, float y2, float dx, float dy, float angle, float zoom,
                            bool mirrorX, bool mirrorY) override;
  void BlendRectF(float x1, float y1, float x2, float y2, float dx, float dy, bool mirrorX, bool mirrorY) override;
  void BlendRectTransformedF(float x1, float y1, float x2, float y2, float dx, float dy, float angle, float zoom,
                             float alpha, bool mirrorX, bool mirrorY, float pivotX, float pivotY) override;
  void DrawWholeRotated(short x, short y, short w, short h, float texScale, float angle) override;
  void BlendQuad(float sx1, float sy1, float sx2, float sy2, float sx3, float sy3, float sx4, float sy4, float dx1,
                 float dy1, float dx2, float dy2, float dx3, float dy3, float dx4, float dy4) override;
  void SetBlendMode(int mode) override;
  void BlendStretched(float x1, float y1, float x2, float y2, float left, float top, float right, float bottom,
                      float alpha, float angle, bool mirrorX, bool mirrorY, float pivotX, float pivotY) override;
  bool CaptureBackBuffer(CaptureCallback callback) override;
  bool CaptureFrontBuffer() override;
  void SetTransparentColor(bool on, uint8_t r, uint8_t g, uint8_t b) override;
  void SetWrapRepeat(bool on) override;
  void SetTint(float r, float g, float b, float a) override;
  bool CreateFromPixels(uint32_t* pixels, int width, int height, bool highColour) override;
  void ReuploadPixels() override {}
  void BindForRepeat() override;

  // What tests and the screenshot code read back.
  IDirectDrawSurface7* Texture() const { return texture; }
  float TextureWidth() const { return textureWidth; }
  float TextureHeight() const { return textureHeight; }

 private:
  // The texel formats of the loaders.
  enum class TexelFormat { Argb8888, Argb4444, Rgb555 };

  bool LoadTexture32(char* colourPath, char* maskPath);
  bool LoadTexture16(char* colourPath, char* maskPath, bool useAlpha);
  bool LoadMemoryTexture32(const char* name, const unsigned char* data, uint32_t size);
  bool LoadMemoryTexture16(const char* name, const unsigned char* data, uint32_t size, bool useAlpha);
  // The start shared by the loaders: false (path cleared) without a device, else the name becomes the path.
  bool StartLoad(const char* name);
  // The decoded picture, or null with the path cleared when nothing could be decoded.
  CxImage* Decoded(CxImage* image);
  // Steps shared by the four loaders once the picture is decoded; takes ownership of both images.
  bool BuildTexture(CxImage* image, CxImage* mask, TexelFormat format, bool keyTest);
  // A managed texture of that size and format into texture.
  bool CreateTexture(int width, int height, TexelFormat format);
  void CopyPath(const char* from);
  void DrawSpriteWith(float x1, float y1, float x2, float y2, short dx, short dy, DWORD flags);

  bool Bind();
  void SetDrawStates();
  uint32_t VertexColour() const;
  // A lost texture is reloaded and skips this draw; otherwise the draw states are set and the texture bound.
  bool PrepareTexturedDraw();
  // Moves the world by (x, y) in world units after the current one; returns the world to put back.
  KMatrix ShiftWorld(float x, float y);
  void DrawQuad(int x1, int y1, int x2, int y2, float dx, float dy, bool mirrorX, bool mirrorY);
  void DrawStretchedQuad(float x1, float y1, float x2, float y2, float ex1, float ey1, float ex2, float ey2);
  // Sends the quad when the DirectDraw object may draw.
  void DrawStrip(D3DLVERTEX* vertices);
  bool SetBlending(bool on);
  void CopyTransformed(float x1, float y1, float x2, float y2, float dx, float dy, float angle, float zoom,
                       bool mirrorX, bool mirrorY, bool whole);
  void BlendTransformed(float x1, float y1, float x2, float y2, float dx, float dy, float angle, float zoom,
                        float alpha, bool mirrorX, bool mirrorY, float pivotX, float pivotY, bool whole);
  void DrawUntextured(D3DPRIMITIVETYPE type, D3DLVERTEX* vertices, DWORD count);

  // ARGB bytes of four 0..1 values (cut toward zero, held inside the range).
  static uint32_t PackColour(float a, float r, float g, float b);
  static D3DLVERTEX Vertex(float x, float y, uint32_t colour, float u, float v);

  static IDirectDraw7* directDraw;
  static IDirect3DDevice7* device;
  static IDirectDrawSurface7* backBuffer;

  char path[260] = {};
  DWORD blendSource = D3DBLEND_SRCALPHA, blendDest = D3DBLEND_INVSRCALPHA;
  IDirectDrawSurface7* texture = nullptr;
  bool isSpriteSurface = false;
  int32_t keyX = -1, keyY = -1;
  DWORD filter = D3DTFG_POINT;
  DWORD addressMode = D3DTADDRESS_CLAMP;
  bool keptHighColour = true, keptUseAlpha = false;
  float textureWidth = 0, textureHeight = 0;
  float imageHeight = 0, imageWidth = 0;
  bool keyOn = false;
  bool wrapRepeat = false;
  bool smoothing = false;
  uint8_t keyRed = 0, keyGreen = 0, keyBlue = 0;
  bool tintOn = false;
  float tintRed = 1, tintGreen = 1, tintBlue = 1, tintAlpha = 1;
  float drawAlpha = 1;
};
