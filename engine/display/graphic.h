// KGraphic: one picture of the display's back end that draws rectangles of itself to the screen.
// Sources are float rectangles in image pixels (y down); destinations are screen pixels (y down).
#pragma once
#include <stdint.h>

#include "engine/core/k_object.h"

// Called once per captured screen pixel; it may change the three channels (the low 8 bits are kept).
typedef void (*CaptureCallback)(int x, int y, int* c0, int* c1, int* c2);

// The blend modes of SetBlendMode; every picture starts in BlendAlpha.
enum BlendMode : int {
  BlendAddByDestAlpha = 0,
  BlendAlpha = 1,
  BlendPremultiplied = 2,
  BlendShadow = 3,
  BlendModeCount
};

class KGraphic : public KObject {
 public:
  ~KGraphic() override = default;

  // Loads a picture for DrawSprite; with keyX and keyY both 0 or more that image pixel's colour
  // becomes the transparent colour. Path names are writable: a back end may lower them in place.
  virtual bool LoadSpriteSurface(char* path, int keyX, int keyY) = 0;
  virtual void DrawSprite(float x1, float y1, float x2, float y2, short dx, short dy) = 0;
  virtual void DrawSpriteKeyed(float x1, float y1, float x2, float y2, short dx, short dy) = 0;
  // The name serves only for its extension.
  virtual bool LoadFromMemory(const char* name, const unsigned char* data, uint32_t size, bool highColour,
                              bool useAlpha) = 0;
  // Colour from the first file, alpha from the blue channel of the second.
  virtual bool LoadWithMask(char* colourPath, char* maskPath, bool highColour) = 0;
  virtual bool LoadFromFile(char* path, bool highColour, bool useAlpha) = 0;
  virtual void Release() = 0;
  virtual float GetImageWidth() = 0;
  virtual float GetImageHeight() = 0;
  virtual void SetSmoothing(bool on) = 0;
  virtual void FillRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a) = 0;
  virtual void DrawSegment(float x1, float y1, float x2, float y2, float r, float g, float b, float a) = 0;
  virtual void PutPixel(float x, float y, float r, float g, float b, float a) = 0;
  virtual void CopyRect(float x1, float y1, float x2, float y2, short dx, short dy, bool mirrorX, bool mirrorY) = 0;
  virtual void CopyRectTransformed(float x1, float y1, float x2, float y2, short dx, short dy, float angle, float zoom,
                                   bool mirrorX, bool mirrorY) = 0;
  virtual void BlendRect(float x1, float y1, float x2, float y2, short dx, short dy, bool mirrorX, bool mirrorY) = 0;
  virtual void BlendRectTransformed(float x1, float y1, float x2, float y2, short dx, short dy, float angle, float zoom,
                                    float alpha, bool mirrorX, bool mirrorY, float pivotX, float pivotY) = 0;
  virtual void CopyRectF(float x1, float y1, float x2, float y2, float dx, float dy, bool mirrorX, bool mirrorY) = 0;
  virtual void CopyRectTransformedF(float x1, float y1, float x2, float y2, float dx, float dy, float angle, float zoom,
                                    bool mirrorX, bool mirrorY) = 0;
  virtual void BlendRectF(float x1, float y1, float x2, float y2, float dx, float dy, bool mirrorX, bool mirrorY) = 0;
  virtual void BlendRectTransformedF(float x1, float y1, float x2, float y2, float dx, float dy, float angle,
                                     float zoom, float alpha, bool mirrorX, bool mirrorY, float pivotX,
                                     float pivotY) = 0;
  virtual void DrawWholeRotated(short x, short y, short w, short h, float texScale, float angle) = 0;
  // The n-th source point (image pixels) is drawn at the n-th destination point (screen pixels).
  virtual void BlendQuad(float sx1, float sy1, float sx2, float sy2, float sx3, float sy3, float sx4, float sy4,
                         float dx1, float dy1, float dx2, float dy2, float dx3, float dy3, float dx4, float dy4) = 0;
  // Any other number leaves the mode as it was.
  virtual void SetBlendMode(int mode) = 0;
  virtual void BlendStretched(float x1, float y1, float x2, float y2, float left, float top, float right, float bottom,
                              float alpha, float angle, bool mirrorX, bool mirrorY, float pivotX, float pivotY) = 0;
  virtual bool CaptureBackBuffer(CaptureCallback callback) = 0;
  virtual bool CaptureFrontBuffer() = 0;
  // The colour key applied by the next load.
  virtual void SetTransparentColor(bool on, uint8_t r, uint8_t g, uint8_t b) = 0;
  virtual void SetWrapRepeat(bool on) = 0;
  virtual void SetTint(float r, float g, float b, float a) = 0;
  // Pixels row 0 at the top; the picture keeps a pointer to the caller's array.
  virtual bool CreateFromPixels(uint32_t* pixels, int width, int height, bool highColour) = 0;
  virtual void ReuploadPixels() = 0;
  virtual void BindForRepeat() = 0;
};
