// GIF decoder on giflib: the first frame on its logical screen, with the
// transparent colour of its graphic control block as alpha.
#include <gif_lib.h>

#include <algorithm>
#include <cstring>

#include <image_codecs.h>

#include "imagecodecs/byte_reader.h"

namespace imagecodecs {
namespace {

// Copies at most what remains of the block and returns a shorter count at the end, which giflib
// sees as a short read. A negative request reads nothing.
int ReadFromMemory(GifFileType* gif, GifByteType* target, int count) {
  auto* in = static_cast<MemoryInput*>(gif->UserData);
  if (count < 0) return 0;
  size_t n = size_t(count);
  if (n > in->size - in->at) n = in->size - in->at;
  std::memcpy(target, in->data + in->at, n);
  in->at += n;
  return int(n);
}

// Holds the first image's place and size on the logical screen, its interlace flag, and its colour
// map: the local map if it has one, otherwise the global one.
struct Frame {
  int left = 0, top = 0, width = 0, height = 0;
  bool interlaced = false;
  const ColorMapObject* map = nullptr;
};

// Reads records up to the first image; keeps the transparent index of a control block before it.
bool FindFirstFrame(GifFileType* gif, Frame& frame, int& transparent) {
  transparent = NO_TRANSPARENT_COLOR;
  for (;;) {
    GifRecordType record;
    if (DGifGetRecordType(gif, &record) != GIF_OK) return false;
    if (record == TERMINATE_RECORD_TYPE) return false;
    if (record == IMAGE_DESC_RECORD_TYPE) {
      if (DGifGetImageDesc(gif) != GIF_OK) return false;
      const GifImageDesc& d = gif->Image;
      frame = {d.Left, d.Top, d.Width, d.Height, d.Interlace != 0, d.ColorMap ? d.ColorMap : gif->SColorMap};
      // An image with no colour map at all, or with an empty size, is refused.
      return frame.map && frame.width > 0 && frame.height > 0;
    }
    // Other record types are skipped and the loop reads the next record.
    if (record != EXTENSION_RECORD_TYPE) continue;
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) != GIF_OK) return false;
    // A later control block before the image overwrites the transparent index kept from an earlier
    // one.
    if (code == GRAPHICS_EXT_FUNC_CODE && block) {
      GraphicsControlBlock control;
      if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) transparent = control.TransparentColor;
    }
    // The remaining sub-blocks of every extension are read out, so the next record type is read
    // from the right place.
    while (block)
      if (DGifGetExtensionNext(gif, &block) != GIF_OK) return false;
  }
}

bool ReadFrame(GifFileType* gif, const Frame& frame, int transparent, ImageData& out, std::vector<GifPixelType>& line) {
  // The picture is the logical screen; what of the frame lies outside it is read and dropped, so a frame
  // cannot make the picture larger than its header says.
  const uint32_t w = gif->SWidth > 0 ? uint32_t(gif->SWidth) : 0, h = gif->SHeight > 0 ? uint32_t(gif->SHeight) : 0;
  // A screen size of zero makes Allocate fail.
  if (!out.Allocate(w, h)) return false;
  const uint32_t left = uint32_t(frame.left), top = uint32_t(frame.top);
  // Counts the frame's columns that fit on the screen. For example, a screen 100 wide with a frame
  // at left 90 and width 20 shows 10 columns; a frame starting at or past the edge shows none.
  const size_t shownColumns = left < w ? std::min<size_t>(size_t(frame.width), w - left) : 0;
  const GifColorType* colours = frame.map->Colors;
  const int count = frame.map->ColorCount;
  // Without transparency, a usable global background colour fills the screen opaque; otherwise the
  // store is cleared to zero.
  if (transparent == NO_TRANSPARENT_COLOR && gif->SColorMap && gif->SBackGroundColor < gif->SColorMap->ColorCount) {
    const GifColorType& bg = gif->SColorMap->Colors[gif->SBackGroundColor];
    for (size_t i = 0; i < out.bgra.size(); i += 4) {
      out.bgra[i] = bg.Blue;
      out.bgra[i + 1] = bg.Green;
      out.bgra[i + 2] = bg.Red;
      out.bgra[i + 3] = 255;
    }
  } else {
    std::fill(out.bgra.begin(), out.bgra.end(), uint8_t(0));  // what the frame leaves out stays clear
  }
  line.resize(size_t(frame.width));
  // Interlaced rows arrive in four passes: 0, 8, 16…; then 4, 12…; then 2, 6, 10…; then the odd
  // rows. Each line is placed at its own row.
  static const int passStart[] = {0, 4, 2, 1}, passStep[] = {8, 8, 4, 2};
  const int passes = frame.interlaced ? 4 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    const int start = frame.interlaced ? passStart[pass] : 0, step = frame.interlaced ? passStep[pass] : 1;
    for (int y = start; y < frame.height; y += step) {
      // Every line is read, even those dropped, so the decoder keeps its place in the data.
      if (DGifGetLine(gif, line.data(), frame.width) != GIF_OK) return false;
      const uint64_t row = uint64_t(top) + uint32_t(y);
      if (row >= h || shownColumns == 0) continue;
      // GIF rows run top down and the store runs bottom up, hence the flip.
      uint8_t* dst = out.Row(uint32_t(h - 1 - row)) + size_t(left) * 4;
      for (size_t x = 0; x < shownColumns; ++x, dst += 4) {
        const int index = line[x];
        if (index == transparent) {
          std::memset(dst, 0, 4);
        } else if (index < count) {
          dst[0] = colours[index].Blue;
          dst[1] = colours[index].Green;
          dst[2] = colours[index].Red;
          dst[3] = 255;
        }
      }
    }
  }
  // Alpha comes only from a transparent index, and only an opaque image is reported as palettised.
  out.hasAlpha = transparent != NO_TRANSPARENT_COLOR;
  out.palettised = !out.hasAlpha;
  return true;
}

}  // namespace

bool DecodeGif(const uint8_t* data, size_t size, ImageData& out) {
  out.Clear();
  MemoryInput input{data, size, 0};
  int error = 0;
  // input must stay alive until the file is closed, because the read callback reads through it.
  GifFileType* gif = DGifOpen(&input, ReadFromMemory, &error);
  if (!gif) return false;
  Frame frame;
  int transparent = NO_TRANSPARENT_COLOR;
  std::vector<GifPixelType> line;
  const bool ok = FindFirstFrame(gif, frame, transparent) && ReadFrame(gif, frame, transparent, out, line);
  DGifCloseFile(gif, &error);
  if (!ok) out.Clear();
  return ok;
}

}  // namespace imagecodecs
