// KGraphicGL: the OpenGL picture, one square power-of-two texture drawn with immediate-mode quads in
// the display's view (OpenGL y up: a screen point (x, y) is (x, ScreenHeight - y)).
#pragma once
#include <stdint.h>

#include "engine/display/graphic.h"

class CxImage;
struct tagRGBQUAD;

class KGraphicGL : public KGraphic {
 public:
  KGraphicGL();
  ~KGraphicGL() override;

  // Class-wide screen size; the display sets it when it opens. Also enables texturing and flat shading.
  static void SetScreenSize(short width, short height, short depth);
  static short ScreenWidth, ScreenHeight, ScreenDepth;
  // The texture last made current by any OpenGL picture; NoTexture when none is.
  static uint32_t CurrentGLTexture;
  static constexpr uint32_t NoTexture = 0xFFFFFFFFu;
  // Smallest power of two from 4 up that holds both sides.
  static int TextureSide(int width, int height);

  // Makes this picture's texture current (skipped when it already is).
  void Bind();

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
  void ReuploadPixels() override;
  void BindForRepeat() override;

 private:
  // How a load turns kit pixels into texels.
  enum class LoadKind { File, Memory };
  bool LoadImage(CxImage* image, LoadKind kind, bool highColour, bool useAlpha, short takenKeyX, short takenKeyY);
  // Makes a new texture from uploadBuffer: generate, bind, upload, nearest filtering, wrap mode.
  void UploadTexels(int internalFormat, bool repeat);
  void BeginUpload(float width, float height);
  // Row y of the upload buffer (row 0 at the top), RGBA texels.
  uint8_t* TexelRow(int y) const;
  // Stores one texel; a colour-key match gets keyedAlpha.
  void PutTexel(uint8_t* texel, const tagRGBQUAD& colour, uint8_t alpha, uint8_t keyedAlpha) const;
  // One textured quad with its top-left corner at (left, top) in OpenGL units.
  void Quad(float x1, float y1, float x2, float y2, float left, float top, bool mirrorX, bool mirrorY, bool integer);
  void SetDrawColour(float alpha);
  void BlendOn();
  void BlendTransformed(float x1, float y1, float x2, float y2, float dx, float dy, float angle, float zoom,
                        float alpha, bool mirrorX, bool mirrorY, float pivotX, float pivotY, bool integer);
  void CopyTransformed(float x1, float y1, float x2, float y2, float dx, float dy, float angle, float zoom,
                       bool mirrorX, bool mirrorY, bool integer);
  void UntexturedBegin();
  void UntexturedEnd();
  bool Capture(unsigned int buffer, CaptureCallback callback, bool keyed, int internalFormat);

  short keyX = -1;
  short keyY = -1;
  bool tintOn = false;
  float tintRed = 1, tintGreen = 1, tintBlue = 1, tintAlpha = 1;
  uint32_t texture = 0;
  uint8_t* uploadBuffer = nullptr;
  uint16_t blendSource = 0, blendDest = 0;
  float textureWidth = 0, textureHeight = 0;
  bool wrapRepeat = false;
  bool keyOn = false;
  uint8_t keyRed = 0, keyGreen = 0, keyBlue = 0;
  float imageWidth = 0, imageHeight = 0;
  uint32_t* pixels = nullptr;
  bool pixelsHighColour = false;
};
