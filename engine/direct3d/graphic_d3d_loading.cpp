// KGraphicD3D loading: the state shared with the display and its default device states, the registry, the
// texture loaders (square power-of-two side, ARGB 8888 / ARGB 4444 / RGB 555, colour key and mask into the
// alpha), pictures from pixels, sprite surfaces with their colour key, and the reloads after a loss.
#include <algorithm>
#include <cstring>
#include <memory>
#include <ximage.h>

#include "engine/core/bounded_copy.h"
#include "engine/direct3d/graphic_d3d.h"
#include "engine/direct3d/picture_registry.h"
#include "engine/pictures/picture_decoding.h"

// Turns picture files, memory buffers and raw pixels into DirectDraw surfaces for the shared
// device and display that SetupRenderStates installs. Textures are square with a power-of-two
// side. Decoded pixels are written as ARGB 8888, ARGB 4444 or RGB 555, with a mask or colour key
// able to set alpha. Sprite surfaces instead keep the picture's size and are blitted with BltFast.
// Each loader records the path and flags that Reload needs to rebuild a lost surface. The
// constructor adds the picture to PictureRegistry so that ReloadAll can reach every picture.
IDirectDrawSurface7* KGraphicD3D::CurrentTexture = nullptr;
int KGraphicD3D::ScreenWidth = 0, KGraphicD3D::ScreenHeight = 0, KGraphicD3D::ScreenDepth = 0;
IDirectDraw7* KGraphicD3D::directDraw = nullptr;
IDirect3DDevice7* KGraphicD3D::device = nullptr;
IDirectDrawSurface7* KGraphicD3D::backBuffer = nullptr;

namespace {

// Smallest power of two not below the larger side; 1 for a 1 by 1 picture.
int TextureSide(int width, int height) {
  const int larger = width > height ? width : height;
  int side = 1;
  while (side < larger) side *= 2;
  return side;
}

// A 32-bit picture counts as having alpha even when its colour type is not marked as alpha.
bool HasAlpha(const CxImage& image) { return image.GetColorType() == COLORTYPE_ALPHA || image.GetBpp() == 32; }

bool Usable(const CxImage* image) { return image && image->GetWidth() > 0 && image->GetHeight() > 0; }

// A zeroed surface description with its size set, as CreateSurface, GetSurfaceDesc and Lock expect it.
DDSURFACEDESC2 EmptyDescription() {
  DDSURFACEDESC2 desc;
  std::memset(&desc, 0, sizeof desc);
  desc.dwSize = sizeof(DDSURFACEDESC2);
  return desc;
}

}  // namespace

KGraphicD3D::KGraphicD3D() { PictureRegistry::Add(this); }

KGraphicD3D::~KGraphicD3D() {
  PictureRegistry::Remove(this);
  KGraphicD3D::Release();
}

// Must run before any load or draw, because every loader and draw checks the static directDraw and
// device. Clearing CurrentTexture makes the first Bind on the new device call SetTexture.
void KGraphicD3D::SetupRenderStates(IDirectDraw7* newDirectDraw, IDirect3DDevice7* newDevice,
                                    IDirectDrawSurface7* newBackBuffer, int width, int height, int depth) {
  directDraw = newDirectDraw;
  device = newDevice;
  backBuffer = newBackBuffer;
  CurrentTexture = nullptr;
  if (device) {
    // Culling is off, so quads with negated y or swapped corners still draw whichever way they
    // wind.
    device->SetRenderState(D3DRENDERSTATE_LIGHTING, FALSE);
    device->SetRenderState(D3DRENDERSTATE_ZENABLE, D3DZB_FALSE);
    device->SetRenderState(D3DRENDERSTATE_CULLMODE, D3DCULL_NONE);
    device->SetRenderState(D3DRENDERSTATE_COLORVERTEX, TRUE);
    // Texture alpha times diffuse alpha is how drawAlpha and the tint reach the blend.
    device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    device->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_INVSRCALPHA);
    device->SetTextureStageState(0, D3DTSS_ADDRESS, D3DTADDRESS_CLAMP);
    device->SetTextureStageState(0, D3DTSS_ADDRESSU, D3DTADDRESS_CLAMP);
    device->SetTextureStageState(0, D3DTSS_ADDRESSV, D3DTADDRESS_CLAMP);
    device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTFG_POINT);
    device->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTFN_POINT);
    device->SetRenderState(D3DRENDERSTATE_TEXTUREPERSPECTIVE, FALSE);
    device->SetRenderState(D3DRENDERSTATE_ALPHATESTENABLE, FALSE);
    device->SetRenderState(D3DRENDERSTATE_DITHERENABLE, FALSE);
    device->SetRenderState(D3DRENDERSTATE_CLIPPING, TRUE);
    device->SetRenderState(D3DRENDERSTATE_ANTIALIAS, D3DANTIALIAS_NONE);
    device->SetRenderState(D3DRENDERSTATE_EDGEANTIALIAS, FALSE);
  }
  ScreenWidth = width;
  ScreenHeight = height;
  ScreenDepth = depth;
}

void KGraphicD3D::ReloadAll() {
  // The array is read afresh at each step.
  for (size_t i = 0; i < PictureRegistry::Count(); ++i) PictureRegistry::At(i)->Reload();
}

void KGraphicD3D::CopyPath(const char* from) {
  CopyBounded(path, from);
}

void KGraphicD3D::Release() {
  if (!texture) return;
  texture->DeleteAttachedSurface(0, nullptr);
  if (CurrentTexture == texture) CurrentTexture = nullptr;  // a later surface may reuse the address
  texture->Release();
  texture = nullptr;
}

void KGraphicD3D::SetTransparentColor(bool on, uint8_t r, uint8_t g, uint8_t b) {
  keyOn = on;
  keyRed = r;
  keyGreen = g;
  keyBlue = b;
}

// The texture is managed (DDSCAPS2_TEXTUREMANAGE) and in one of three layouts. ARGB 4444 keeps
// four bits per channel with alpha in the top nibble. RGB 555 has no alpha bits.
bool KGraphicD3D::CreateTexture(int width, int height, TexelFormat format) {
  DDSURFACEDESC2 desc = EmptyDescription();
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT | DDSD_TEXTURESTAGE;
  desc.dwWidth = DWORD(width);
  desc.dwHeight = DWORD(height);
  desc.ddsCaps.dwCaps = DDSCAPS_TEXTURE;
  desc.ddsCaps.dwCaps2 = DDSCAPS2_TEXTUREMANAGE;
  desc.dwTextureStage = 0;
  DDPIXELFORMAT& pf = desc.ddpfPixelFormat;
  static_assert(sizeof pf == 32, "DDPIXELFORMAT is 32 bytes on Windows");
  pf.dwSize = sizeof pf;
  switch (format) {
    case TexelFormat::Argb8888:
      pf.dwFlags = DDPF_RGB | DDPF_ALPHAPIXELS;
      pf.dwRGBBitCount = 32;
      pf.dwRBitMask = 0x00FF0000;
      pf.dwGBitMask = 0x0000FF00;
      pf.dwBBitMask = 0x000000FF;
      pf.dwRGBAlphaBitMask = 0xFF000000;
      break;
    case TexelFormat::Argb4444:
      pf.dwFlags = DDPF_RGB | DDPF_ALPHAPIXELS;
      pf.dwRGBBitCount = 16;
      pf.dwRBitMask = 0x0F00;
      pf.dwGBitMask = 0x00F0;
      pf.dwBBitMask = 0x000F;
      pf.dwRGBAlphaBitMask = 0xF000;
      break;
    case TexelFormat::Rgb555:
      pf.dwFlags = DDPF_RGB;
      pf.dwRGBBitCount = 16;
      pf.dwRBitMask = 0x7C00;
      pf.dwGBitMask = 0x03E0;
      pf.dwBBitMask = 0x001F;
      break;
  }
  return directDraw->CreateSurface(&desc, &texture, nullptr) == DD_OK && texture;
}

// Takes ownership of both pictures. A mask that is missing or empty is deleted at once and
// ignored.
bool KGraphicD3D::BuildTexture(CxImage* image, CxImage* mask, TexelFormat format, bool keyTest) {
  std::unique_ptr<CxImage> picture(image), maskPicture(Usable(mask) ? mask : nullptr);
  if (!Usable(mask)) delete mask;
  const int width = int(picture->GetWidth()), height = int(picture->GetHeight());
  const int side = TextureSide(width, height);
  // The stored texture size is the power-of-two side, while the image size stays the picture's.
  // DrawQuad divides texel coordinates by the texture size.
  textureWidth = textureHeight = float(side);
  imageWidth = float(width);
  imageHeight = float(height);
  if (!CreateTexture(side, side, format)) {
    texture = nullptr;
    return false;
  }
  DDSURFACEDESC2 desc = EmptyDescription();
  texture->GetSurfaceDesc(&desc);
  if (texture->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr) == DD_OK) {
    const bool alpha = HasAlpha(*picture);
    auto* texels = static_cast<uint8_t*>(desc.lpSurface);
    // Texture row r takes picture row height - 1 - r. Only the top-left width by height texels are
    // written; the rest of the square is left as created.
    for (int r = 0; r < height; ++r) {
      uint8_t* row = texels + size_t(r) * size_t(desc.lPitch);
      for (int x = 0; x < width; ++x) {
        const RGBQUAD c = picture->GetPixelColor(x, height - 1 - r, alpha);
        // The alpha sources apply in order: the picture's own alpha (or 255), then the mask's blue
        // channel if a mask is present, then 0 for an exact colour-key match.
        uint32_t a = alpha ? c.rgbReserved : 255;
        if (maskPicture) a = maskPicture->GetPixelColor(x, height - 1 - r, false).rgbBlue;
        if (keyTest && keyOn && c.rgbRed == keyRed && c.rgbGreen == keyGreen && c.rgbBlue == keyBlue) a = 0;
        switch (format) {
          case TexelFormat::Argb8888: {
            const uint32_t v = (a << 24) | (uint32_t(c.rgbRed) << 16) | (uint32_t(c.rgbGreen) << 8) | c.rgbBlue;
            std::memcpy(row + 4 * size_t(x), &v, 4);
            break;
          }
          case TexelFormat::Argb4444: {
            // Each channel keeps its high nibble: a = 255 and red = 0x80, with green and blue at
            // 0, pack as 0xF800.
            const uint16_t v = uint16_t(((a >> 4) << 12) | ((c.rgbRed >> 4) << 8) | ((c.rgbGreen >> 4) << 4) |
                                        (c.rgbBlue >> 4));
            std::memcpy(row + 2 * size_t(x), &v, 2);
            break;
          }
          case TexelFormat::Rgb555: {
            // The top five bits of each channel survive, so red 0xFF becomes 0x7C00. Alpha, and
            // with it any key or mask result, is dropped.
            const uint16_t v = uint16_t(((c.rgbRed >> 3) << 10) | ((c.rgbGreen >> 3) << 5) | (c.rgbBlue >> 3));
            std::memcpy(row + 2 * size_t(x), &v, 2);
            break;
          }
        }
      }
    }
    texture->Unlock(nullptr);
  }
  // Asks the device to load the managed texture now rather than at its first draw.
  device->PreLoad(texture);
  return true;
}

// With no device the path is cleared, so a later Reload returns false instead of retrying.
bool KGraphicD3D::StartLoad(const char* name) {
  if (!directDraw || !device) {
    path[0] = '\0';
    return false;
  }
  CopyPath(name);
  return true;
}

// Takes ownership: an empty or null picture is deleted and the path cleared.
CxImage* KGraphicD3D::Decoded(CxImage* image) {
  if (Usable(image)) return image;
  delete image;
  path[0] = '\0';
  return nullptr;
}

bool KGraphicD3D::LoadTexture32(char* colourPath, char* maskPath) {
  if (!StartLoad(colourPath)) return false;
  CxImage* image = Decoded(LoadPictureFile(colourPath, PictureBackEnd::Direct3D));
  if (!image) return false;
  CxImage* mask = maskPath ? LoadPictureFile(maskPath, PictureBackEnd::Direct3D) : nullptr;
  return BuildTexture(image, mask, TexelFormat::Argb8888, true);
}

bool KGraphicD3D::LoadTexture16(char* colourPath, char* maskPath, bool useAlpha) {
  if (!StartLoad(colourPath)) return false;
  CxImage* image = Decoded(LoadPictureFile(colourPath, PictureBackEnd::Direct3D));
  if (!image) return false;
  CxImage* mask = maskPath ? LoadPictureFile(maskPath, PictureBackEnd::Direct3D) : nullptr;
  // ARGB 4444 when alpha is requested or the picture has its own alpha, otherwise RGB 555, where a
  // colour key or mask has no effect.
  const TexelFormat format = (useAlpha || HasAlpha(*image)) ? TexelFormat::Argb4444 : TexelFormat::Rgb555;
  return BuildTexture(image, mask, format, true);
}

bool KGraphicD3D::LoadMemoryTexture32(const char* name, const unsigned char* data, uint32_t size) {
  if (!StartLoad(name)) return false;
  CxImage* image = Decoded(DecodePictureMemory(name, data, size));
  if (!image) return false;
  return BuildTexture(image, nullptr, TexelFormat::Argb8888, true);
}

bool KGraphicD3D::LoadMemoryTexture16(const char* name, const unsigned char* data, uint32_t size, bool useAlpha) {
  if (!StartLoad(name)) return false;
  CxImage* image = Decoded(DecodePictureMemory(name, data, size));
  if (!image) return false;
  // Only a picture with alpha, asked for with alpha, keeps it; the others become RGB 555 with no key test.
  const bool alpha = useAlpha && HasAlpha(*image);
  return BuildTexture(image, nullptr, alpha ? TexelFormat::Argb4444 : TexelFormat::Rgb555, HasAlpha(*image));
}

// The flags are kept because Reload calls this again with them for the stored path.
bool KGraphicD3D::LoadFromFile(char* filePath, bool highColour, bool useAlpha) {
  Release();
  keptHighColour = highColour;
  keptUseAlpha = useAlpha;
  isSpriteSurface = false;
  return highColour ? LoadTexture32(filePath, nullptr) : LoadTexture16(filePath, nullptr, useAlpha);
}

bool KGraphicD3D::LoadFromMemory(const char* name, const unsigned char* data, uint32_t size, bool highColour,
                                 bool useAlpha) {
  Release();
  keptHighColour = highColour;
  keptUseAlpha = useAlpha;
  isSpriteSurface = false;
  return highColour ? LoadMemoryTexture32(name, data, size) : LoadMemoryTexture16(name, data, size, useAlpha);
}

bool KGraphicD3D::LoadWithMask(char* colourPath, char* maskPath, bool highColour) {
  Release();
  // The 16-bit path is always asked for alpha, so the mask survives in ARGB 4444.
  return highColour ? LoadTexture32(colourPath, maskPath) : LoadTexture16(colourPath, maskPath, true);
}

bool KGraphicD3D::CreateFromPixels(uint32_t* pixels, int width, int height, bool) {
  if (!pixels || width < 1 || height < 1 || !directDraw) return false;
  Release();
  // Like the OpenGL pictures: the smallest power of two from 4 up that holds both sides.
  const int side = std::max(4, TextureSide(width, height));
  if (!CreateTexture(side, side, TexelFormat::Argb8888)) {
    texture = nullptr;
    return false;
  }
  DDSURFACEDESC2 desc = EmptyDescription();
  texture->GetSurfaceDesc(&desc);
  if (texture->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr) == DD_OK) {
    auto* texels = static_cast<uint8_t*>(desc.lpSurface);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const uint32_t p = pixels[size_t(y) * size_t(width) + size_t(x)];
        // Swaps the lowest and third bytes and keeps the others: 0x11223344 becomes 0x11443322.
        // The low byte of each input pixel therefore becomes the texel's red.
        const uint32_t v = (p & 0xFF00FF00u) | ((p & 0xFF) << 16) | ((p >> 16) & 0xFF);
        std::memcpy(texels + size_t(y) * size_t(desc.lPitch) + 4 * size_t(x), &v, 4);
      }
    }
    texture->Unlock(nullptr);
  }
  textureWidth = textureHeight = float(side);
  imageWidth = float(width);
  imageHeight = float(height);
  return true;
}

// Sprite surfaces are plain off-screen surfaces at the picture's own size, drawn with BltFast
// rather than as textured quads. The flag is set before the device check so that Reload keeps
// taking this path.
bool KGraphicD3D::LoadSpriteSurface(char* spritePath, int newKeyX, int newKeyY) {
  isSpriteSurface = true;
  if (!directDraw || !device) {
    path[0] = '\0';
    return false;
  }
  Release();
  CopyPath(spritePath);
  std::unique_ptr<CxImage> image(LoadPictureFile(spritePath, PictureBackEnd::Direct3D));
  if (!Usable(image.get())) {
    path[0] = '\0';
    return false;
  }
  const int width = int(image->GetWidth()), height = int(image->GetHeight());
  textureWidth = imageWidth = float(width);
  textureHeight = imageHeight = float(height);
  // Video memory, then non-local video memory, then system memory; the first surface that can be
  // created is kept.
  static const DWORD memories[] = {DDSCAPS_VIDEOMEMORY, DDSCAPS_NONLOCALVIDMEM, DDSCAPS_SYSTEMMEMORY};
  for (DWORD memory : memories) {
    DDSURFACEDESC2 desc = EmptyDescription();
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    desc.dwWidth = DWORD(width);
    desc.dwHeight = DWORD(height);
    desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | memory;
    if (directDraw->CreateSurface(&desc, &texture, nullptr) == DD_OK) break;
    texture = nullptr;
  }
  if (!texture) {
    path[0] = '\0';
    return false;
  }
  HDC dc = nullptr;
  if (texture->GetDC(&dc) == DD_OK) {
    // The picture reaches the surface through a GDI device context, so it takes on the display's
    // pixel format.
    image->Draw(dc, 0, 0, -1, -1, nullptr, false);
    texture->ReleaseDC(dc);
  }
  keyX = newKeyX;
  keyY = newKeyY;
  // A negative key position means no colour key. The surface is still loaded.
  if (keyX < 0 || keyY < 0) return true;
  DDSURFACEDESC2 desc = EmptyDescription();
  if (texture->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr) != DD_OK) return true;
  // The key pixel is read inside the surface: a position beyond it takes the nearest edge pixel.
  const int x = keyX < width ? keyX : width - 1, y = keyY < height ? keyY : height - 1;
  const uint8_t* row = static_cast<const uint8_t*>(desc.lpSurface) + size_t(y) * size_t(desc.lPitch);
  DWORD key;
  // The key is read raw in the surface's format: four bytes at 32-bit depth, otherwise two.
  if (ScreenDepth == 32) {
    uint32_t v;
    std::memcpy(&v, row + 4 * size_t(x), 4);
    key = v;
  } else {
    uint16_t v;
    std::memcpy(&v, row + 2 * size_t(x), 2);
    key = v;
  }
  texture->Unlock(nullptr);
  // Low and high values are the same, so exactly one pixel value is transparent.
  DDCOLORKEY colourKey = {key, key};
  texture->SetColorKey(DDCKEY_SRCBLT, &colourKey);
  return true;
}

// The path is copied because the loader writes the path again through CopyPath while reading its
// argument. A copy keeps source and destination apart. An empty path means nothing can be rebuilt.
bool KGraphicD3D::Reload() {
  Release();
  if (!path[0]) return false;
  char copy[sizeof path];
  std::memcpy(copy, path, sizeof path);
  const bool loaded = isSpriteSurface ? LoadSpriteSurface(copy, keyX, keyY)
                                      : LoadFromFile(copy, keptHighColour, keptUseAlpha);
  // The rebuilt surface is a new object, so the next Bind must call SetTexture again.
  CurrentTexture = nullptr;
  return loaded;
}

void KGraphicD3D::DrawSpriteWith(float x1, float y1, float x2, float y2, short dx, short dy, DWORD flags) {
  if (!texture || !backBuffer) return;
  if (texture->IsLost() == DDERR_SURFACELOST) {
    Reload();
    return;
  }
  RECT source = {LONG(x1), LONG(y1), LONG(x2), LONG(y2)};
  // The source is trimmed by however far the blit runs past the screen's right or bottom edge.
  // Example: screen width 640, dx = 600 and a 100-wide source give right = 700, so 60 is cut and
  // 40 columns are blitted.
  const int right = int(float(dx) + (x2 - x1)), bottom = int(float(dy) + (y2 - y1));
  // A negative destination is moved to 0 before the blit.
  int x = dx < 0 ? 0 : dx, y = dy < 0 ? 0 : dy;
  if (right >= ScreenWidth) source.right -= right - ScreenWidth;
  if (bottom >= ScreenHeight) source.bottom -= bottom - ScreenHeight;
  backBuffer->BltFast(DWORD(x), DWORD(y), texture, &source, flags);
}

void KGraphicD3D::DrawSprite(float x1, float y1, float x2, float y2, short dx, short dy) {
  DrawSpriteWith(x1, y1, x2, y2, dx, dy, DDBLTFAST_NOCOLORKEY);
}

// Uses the source colour key set by LoadSpriteSurface, if one was set.
void KGraphicD3D::DrawSpriteKeyed(float x1, float y1, float x2, float y2, short dx, short dy) {
  DrawSpriteWith(x1, y1, x2, y2, dx, dy, DDBLTFAST_SRCCOLORKEY);
}
