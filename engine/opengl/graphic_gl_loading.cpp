// KGraphicGL creation, loading and textures: every way of filling the picture's square texture
// (file, memory block, colour plus mask, sprite, caller's pixels), re-sending pixels, releasing, binding.
#include <GL/gl.h>

#include <cstdlib>
#include <cstring>
#include <ximage.h>

#include "engine/display/message_box.h"
#include "engine/opengl/graphic_gl.h"
#include "engine/pictures/picture_decoding.h"

// A load allocates a zeroed RGBA buffer whose side is TextureSide's square power of two, fills it
// row by row from the decoded picture, and lets the colour key set alpha. UploadTexels then makes
// the OpenGL texture and frees the buffer. Each loader first calls Release to drop the old
// texture. CurrentGLTexture is a class-wide cache that lets Bind skip repeated binds, so any code
// that binds a texture directly must update it or set it to NoTexture. CreateFromPixels keeps the
// caller's pixel pointer for later ReuploadPixels calls.
short KGraphicGL::ScreenWidth = 0;
short KGraphicGL::ScreenHeight = 0;
short KGraphicGL::ScreenDepth = 0;
uint32_t KGraphicGL::CurrentGLTexture = KGraphicGL::NoTexture;

namespace {

// A picture counts as having alpha when it has 32 bits per pixel or an alpha colour type.
bool HasAlpha(const CxImage& image) { return image.GetBpp() == 32 || image.GetColorType() == COLORTYPE_ALPHA; }

// High colour asks for sized 8-bit-per-channel formats; otherwise the driver picks the depth.
GLint InternalFormat(bool highColour, bool withAlpha) {
  if (withAlpha) return highColour ? GL_RGBA8 : GL_RGBA;
  return highColour ? GL_RGB8 : GL_RGB;
}

}  // namespace

KGraphicGL::KGraphicGL() {
  // Only a warning: the picture is still built, but coordinates flipped with a ScreenHeight of 0
  // land off screen.
  if (ScreenWidth == 0)
    ShowMessage("Screen Dimensions not specified, you will not see anything", "KGraphicGL::SetScreenSize Not Called!");
  KGraphicGL::SetBlendMode(BlendAlpha);
}

KGraphicGL::~KGraphicGL() { KGraphicGL::Release(); }

// Calls OpenGL, so a context must be current.
void KGraphicGL::SetScreenSize(short width, short height, short depth) {
  ScreenWidth = width;
  ScreenHeight = height;
  ScreenDepth = depth;
  glEnable(GL_TEXTURE_2D);
  glShadeModel(GL_FLAT);
}

// Doubles from 4: 800 by 600 gives 1024, 300 by 20 gives 512, and 0 by 0 gives 4.
int KGraphicGL::TextureSide(int width, int height) {
  const int larger = width > height ? width : height;
  int side = 4;
  while (side < larger) side *= 2;
  return side;
}

void KGraphicGL::Bind() {
  if (CurrentGLTexture == texture) return;
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture);
  CurrentGLTexture = texture;
}

// Only stores the key; it takes effect at the next load, capture or CreateFromPixels.
void KGraphicGL::SetTransparentColor(bool on, uint8_t r, uint8_t g, uint8_t b) {
  keyOn = on;
  keyRed = r;
  keyGreen = g;
  keyBlue = b;
}

void KGraphicGL::Release() {
  // Clears the sprite key point so a later plain load does not reuse it; LoadFromFile copies the
  // point before calling Release.
  keyX = keyY = -1;
  std::free(uploadBuffer);
  uploadBuffer = nullptr;
  // A damaged file still made a (4 by 4) texture while the image size stayed 0: delete it as well.
  if (imageWidth > 0 || texture != 0) {
    glDeleteTextures(1, &texture);
    texture = 0;
    imageWidth = imageHeight = 0;
  }
}

// calloc zeroes the buffer, so texels outside the image are transparent black. A failed allocation
// leaves uploadBuffer null, and every caller checks for that.
void KGraphicGL::BeginUpload(float width, float height) {
  glLoadIdentity();
  glFlush();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  imageWidth = width;
  imageHeight = height;
  const int side = TextureSide(int(width), int(height));
  textureWidth = textureHeight = float(side);
  uploadBuffer = static_cast<uint8_t*>(std::calloc(size_t(side) * size_t(side), 4));
}

// Setting CurrentGLTexture here keeps Bind in step, so the Bind inside SetSmoothing finds this
// texture already current.
void KGraphicGL::UploadTexels(int internalFormat, bool repeat) {
  const int side = int(textureWidth);
  glLoadIdentity();
  glGenTextures(1, &texture);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture);
  CurrentGLTexture = texture;
  glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, uploadBuffer);
  SetSmoothing(false);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  std::free(uploadBuffer);
  uploadBuffer = nullptr;
}

// The row stride is the texture side, not the image width: with side 64, row 3 starts at byte 768.
uint8_t* KGraphicGL::TexelRow(int y) const { return uploadBuffer + size_t(y) * size_t(textureWidth) * 4; }

void KGraphicGL::PutTexel(uint8_t* texel, const RGBQUAD& colour, uint8_t alpha, uint8_t keyedAlpha) const {
  texel[0] = colour.rgbRed;
  texel[1] = colour.rgbGreen;
  texel[2] = colour.rgbBlue;
  // Keyed alpha applies only when all three channels match the key; a keyedAlpha of 255 leaves key
  // texels opaque.
  const bool keyed = keyOn && colour.rgbRed == keyRed && colour.rgbGreen == keyGreen && colour.rgbBlue == keyBlue;
  texel[3] = keyed ? keyedAlpha : alpha;
}

// Steps shared by the file and memory loaders; takes ownership of image.
bool KGraphicGL::LoadImage(CxImage* image, LoadKind kind, bool highColour, bool useAlpha, short takenKeyX,
                           short takenKeyY) {
  const int w = uint16_t(image->GetWidth()), h = uint16_t(image->GetHeight());
  const bool alpha = HasAlpha(*image);
  BeginUpload(float(w), float(h));
  if (!uploadBuffer) {
    delete image;
    imageWidth = imageHeight = 0;
    return false;
  }
  // Only file loads with both key coordinates non-negative take the key from the picture; y counts
  // from the top, while CxImage rows count from the bottom.
  if (kind == LoadKind::File && takenKeyX >= 0 && takenKeyY >= 0) {
    const RGBQUAD key = image->GetPixelColor(takenKeyX, h - 1 - takenKeyY, false);
    SetTransparentColor(true, key.rgbRed, key.rgbGreen, key.rgbBlue);
  }
  // Key texels become invisible for memory loads or when useAlpha is set; otherwise they stay
  // opaque.
  const uint8_t keyedAlpha = (kind == LoadKind::Memory || useAlpha) ? 0 : 255;
  // Whole rows at a time: a call per pixel made this the largest part of loading a picture.
  for (int y = 0; y < h; ++y) {
    // CxImage rows are bottom first, so reading row h - 1 - y puts the top of the picture in texel
    // row 0.
    const BYTE* source = image->GetRowBits(DWORD(h - 1 - y));
    uint8_t* texel = TexelRow(y);
    for (int x = 0; x < w; ++x, source += 4, texel += 4) {
      // RGBQUAD members run blue, green, red, so the source bytes are taken in that order before
      // PutTexel writes them as red, green, blue.
      const RGBQUAD c = {source[0], source[1], source[2], 255};
      PutTexel(texel, c, alpha ? source[3] : 255, keyedAlpha);
    }
  }
  delete image;
  // The internal format includes alpha only when useAlpha is set, even if the texels carry alpha.
  UploadTexels(InternalFormat(highColour, useAlpha), wrapRepeat);
  return true;
}

bool KGraphicGL::LoadFromFile(char* path, bool highColour, bool useAlpha) {
  const short takenKeyX = keyX, takenKeyY = keyY;
  Release();
  CxImage* image = LoadPictureFile(path, PictureBackEnd::OpenGL);
  if (!image) return false;
  return LoadImage(image, LoadKind::File, highColour, useAlpha, takenKeyX, takenKeyY);
}

bool KGraphicGL::LoadFromMemory(const char* name, const unsigned char* data, uint32_t size, bool highColour,
                                bool useAlpha) {
  Release();
  CxImage* image = DecodePictureMemory(name, data, size);
  if (!image) return false;
  return LoadImage(image, LoadKind::Memory, highColour, useAlpha, -1, -1);
}

// Sprite loads force high colour and alpha; a negative coordinate means no key point.
bool KGraphicGL::LoadSpriteSurface(char* path, int spriteKeyX, int spriteKeyY) {
  keyX = short(spriteKeyX);
  keyY = short(spriteKeyY);
  return LoadFromFile(path, true, true);
}

// The mask is optional: without one every texel is opaque. With one, the mask's blue channel
// becomes alpha, read at the colour picture's coordinates, and key matches get alpha 0.
bool KGraphicGL::LoadWithMask(char* colourPath, char* maskPath, bool highColour) {
  Release();
  CxImage* mask = LoadPictureFile(maskPath, PictureBackEnd::OpenGL);
  CxImage* colour = LoadPictureFile(colourPath, PictureBackEnd::OpenGL);
  if (!colour) {
    delete mask;
    return false;
  }
  const int w = uint16_t(colour->GetWidth()), h = uint16_t(colour->GetHeight());
  BeginUpload(float(w), float(h));
  if (!uploadBuffer) {
    delete mask;
    delete colour;
    imageWidth = imageHeight = 0;
    return false;
  }
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      const RGBQUAD c = colour->GetPixelColor(x, h - 1 - y, false);
      PutTexel(TexelRow(y) + size_t(x) * 4, c, mask ? mask->GetPixelColor(x, h - 1 - y, false).rgbBlue : 255, 0);
    }
  }
  delete mask;
  delete colour;
  UploadTexels(InternalFormat(highColour, true), wrapRepeat);
  return true;
}

bool KGraphicGL::CreateFromPixels(uint32_t* callerPixels, int width, int height, bool highColour) {
  if (!callerPixels || width < 1 || height < 1) return false;
  // Matching pixels are zeroed in the caller's own array. The key packs red in the lowest byte, so
  // red 255, green 0, blue 255 gives 0xFF00FF.
  if (keyOn) {
    const uint32_t key = uint32_t(keyRed) + 256u * keyGreen + 65536u * keyBlue;
    for (size_t i = 0; i < size_t(width) * size_t(height); ++i)
      if ((callerPixels[i] & 0xFFFFFFu) == key) callerPixels[i] = 0;
  }
  // A picture made again drops its old texture first.
  if (texture != 0) {
    glDeleteTextures(1, &texture);
    texture = 0;
  }
  std::free(uploadBuffer);
  uploadBuffer = nullptr;
  // Only the pointer is kept, so ReuploadPixels reads the caller's memory later and that memory
  // must stay alive.
  pixels = callerPixels;
  BeginUpload(float(width), float(height));
  if (!uploadBuffer) {
    imageWidth = imageHeight = 0;
    return false;
  }
  const int side = int(textureWidth);
  for (int y = 0; y < height; ++y)
    std::memcpy(uploadBuffer + size_t(y) * side * 4, callerPixels + size_t(y) * width, size_t(width) * 4);
  pixelsHighColour = highColour;
  // Wrapping is always clamp here, whatever wrapRepeat holds.
  UploadTexels(highColour ? GL_RGBA8 : GL_RGBA, false);
  return true;
}

// Sends the caller's array into the top-left imageWidth by imageHeight area again, without any
// colour keying.
void KGraphicGL::ReuploadPixels() {
  if (!pixels) return;
  glLoadIdentity();
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_TEXTURE_2D);
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GLsizei(imageWidth), GLsizei(imageHeight), GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}
