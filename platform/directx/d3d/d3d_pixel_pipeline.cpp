// The rasteriser's per-primitive set-up: the target, texture, depth and blend state of a draw, with the tables
// that widen 16-bit texels and target pixels to ARGB 8888.
#include "platform/directx/d3d/d3d_pixel_pipeline.h"

#include <memory>
#include <vector>

namespace d3d {
namespace {

using ddraw7::PixelLayout;
using ddraw7::Surface7;

int MaskShift(uint32_t mask) {
  int shift = 0;
  while (mask && !(mask & 1u)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

int MaskWidth(uint32_t mask) {
  int width = 0;
  for (mask >>= MaskShift(mask); mask & 1u; mask >>= 1) ++width;
  return width;
}

// A channel to 8 bits with its top bits repeated below it, so that full scale stays full (4-bit 15 and
// 5-bit 31 become 255); an absent channel reads as `absent`.
uint32_t RepeatToByte(uint32_t pixel, uint32_t mask, uint32_t absent) {
  const int width = MaskWidth(mask);
  if (!width) return absent;
  if (width >= 8) return ((pixel & mask) >> (MaskShift(mask) + width - 8)) & 0xFF;
  uint32_t value = (pixel & mask) >> MaskShift(mask), wide = 0;
  for (int filled = 0; filled < 8; filled += width) wide = (wide << width) | value;
  return (wide >> (((8 + width - 1) / width) * width - 8)) & 0xFF;
}

// 16-bit pixels to ARGB 8888, one table per layout and rule in use (a handful at most). Texels widen by
// repeating their top bits; target pixels by shifting, as the rest of the layer reads a 16-bit screen.
const uint32_t* WideningTable(const PixelLayout& layout, bool texel) {
  struct Table {
    uint32_t red, green, blue, alpha;
    bool texel;
    std::vector<uint32_t> values;
  };
  static std::vector<std::unique_ptr<Table>> tables;
  for (const auto& t : tables) {
    if (t->red == layout.red && t->green == layout.green && t->blue == layout.blue && t->alpha == layout.alpha &&
        t->texel == texel)
      return t->values.data();
  }
  auto table = std::make_unique<Table>();
  table->red = layout.red;
  table->green = layout.green;
  table->blue = layout.blue;
  table->alpha = layout.alpha;
  table->texel = texel;
  table->values.resize(65536);
  for (uint32_t p = 0; p < 65536; ++p) {
    uint32_t r, g, b, a;
    if (texel) {
      r = RepeatToByte(p, layout.red, 0);
      g = RepeatToByte(p, layout.green, 0);
      b = RepeatToByte(p, layout.blue, 0);
      a = RepeatToByte(p, layout.alpha, 255);
    } else {
      layout.Unpack(p, &r, &g, &b, &a);
    }
    table->values[p] = (a << 24) | (r << 16) | (g << 8) | b;
  }
  tables.push_back(std::move(table));
  return tables.back()->values.data();
}

}  // namespace

bool Prepare(const RasterState& state, Pipeline* p) {
  Surface7* target = state.target;
  if (!target || target->Width() <= 0 || target->Layout().zBuffer) return false;
  p->target = target->Pixels();
  p->targetPitch = target->Pitch();
  p->targetLayout = &target->Layout();
  p->targetBits = p->targetLayout->bits;
  p->target565 = p->targetBits == 16 && p->targetLayout->red == 0xF800 && p->targetLayout->green == 0x07E0 &&
                 p->targetLayout->blue == 0x001F;
  p->targetHasAlpha = p->targetLayout->alpha != 0;
  if (p->targetBits == 16) p->targetWiden = WideningTable(*p->targetLayout, false);
  if (Surface7* texture = state.texture; texture && texture->Width() > 0 && !texture->Layout().zBuffer) {
    p->texels = texture->Pixels();
    p->texPitch = texture->Pitch();
    p->texBits = texture->Layout().bits;
    p->texWidth = texture->Width();
    p->texHeight = texture->Height();
    if (p->texBits == 16) p->texWiden = WideningTable(texture->Layout(), true);
    p->texAlphaFill = texture->Layout().alpha ? 0 : 0xFF000000u;
  }
  p->wrapU = state.wrapU;
  p->wrapV = state.wrapV;
  p->linear = state.linear;
  if (state.depth && state.zTest && state.depth->Width() >= target->Width() &&
      state.depth->Height() >= target->Height()) {
    p->depth = reinterpret_cast<uint16_t*>(state.depth->Pixels());
    p->depthPitch = state.depth->Pitch() / 2;
    p->zFunc = state.zFunc;
    p->zWrite = state.zWrite;
  }
  p->blend = state.blend;
  p->sourceBlend = state.sourceBlend;
  p->destBlend = state.destBlend;
  p->clipLeft = std::max(0, state.clipLeft);
  p->clipTop = std::max(0, state.clipTop);
  p->clipRight = std::min(target->Width(), state.clipRight);
  p->clipBottom = std::min(target->Height(), state.clipBottom);
  return p->clipLeft < p->clipRight && p->clipTop < p->clipBottom;
}

}  // namespace d3d
