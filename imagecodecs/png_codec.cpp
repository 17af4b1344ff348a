// PNG decoding and encoding on libpng, from and to memory.
#include <png.h>

#include <cstring>
#include <new>

#include <image_codecs.h>

#include "imagecodecs/byte_reader.h"

namespace imagecodecs {
namespace {

// Copies count bytes from the cursor into libpng's buffer. A request past the end calls png_error,
// which through Fail jumps back to ReadPng's setjmp instead of returning here.
void ReadFromMemory(png_structp png, png_bytep target, png_size_t count) {
  auto* in = static_cast<MemoryInput*>(png_get_io_ptr(png));
  if (count > in->size - in->at) png_error(png, "truncated");
  std::memcpy(target, in->data + in->at, count);
  in->at += count;
}

void WriteToMemory(png_structp png, png_bytep source, png_size_t count) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  bool full = false;
  // png_error is called only after the catch block has ended, so its longjmp never leaves an
  // exception handler. A failed append ends the encode with false.
  try {
    out->insert(out->end(), source, source + count);
  } catch (const std::bad_alloc&) {
    full = true;
  }
  if (full) png_error(png, "out of memory");
}

void FlushNothing(png_structp) {}

// Warnings are dropped.
void Silent(png_structp, png_const_charp) {}

// The error handler jumps back to the setjmp in ReadPng or WritePng, so a libpng error never
// returns into libpng.
void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// The setjmp frame holds no object with a destructor; what must survive a longjmp is the caller's.
bool ReadPng(png_structp png, png_infop info, ImageData& out, std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  // An image wider or taller than MaxImageSide, or a single chunk over 8 MiB, is reported as an
  // error instead of being read.
  png_set_user_limits(png, MaxImageSide, MaxImageSide);
  png_set_chunk_malloc_max(png, 8u << 20);
  png_read_info(png, info);
  const uint32_t width = png_get_image_width(png, info), height = png_get_image_height(png, info);
  const int colourType = png_get_color_type(png, info);
  const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  // These transforms bring every colour type and depth to 8-bit blue, green, red, alpha. Palettes,
  // grey and tRNS are expanded, 16 bits are cut to 8, grey becomes RGB, and an opaque 0xFF alpha
  // is added where none exists.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_bgr(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // After the transforms, each row must be exactly 4 bytes per pixel, because png_read_image
  // writes rows straight into the image's storage.
  if (png_get_rowbytes(png, info) != size_t(width) * 4 || !out.Allocate(width, height)) return false;
  rows.resize(height);
  // The store is bottom-up: the file's top row 0 goes to out.Row(height - 1).
  for (uint32_t y = 0; y < height; ++y) rows[y] = out.Row(height - 1 - y);
  png_read_image(png, rows.data());
  // Colour type and tRNS were read before png_read_update_info, so they describe the file and not
  // the expanded pixels.
  out.palettised = colourType == PNG_COLOR_TYPE_PALETTE && !transparency;
  out.hasAlpha = (colourType & PNG_COLOR_MASK_ALPHA) || transparency;
  return true;
}

bool WritePng(png_structp png, png_infop info, const ImageData& image, std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, image.width, image.height, 8, image.hasAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // The store holds blue first; png_set_bgr turns it into PNG's red-first order.
  png_set_bgr(png);
  if (!image.hasAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);  // drops the fourth byte of each pixel
  rows.resize(image.height);
  // The rows are flipped as in reading: the image's last stored row is written first, as the
  // file's top row.
  for (uint32_t y = 0; y < image.height; ++y) rows[y] = const_cast<png_bytep>(image.Row(image.height - 1 - y));
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

bool DecodePng(const uint8_t* data, size_t size, ImageData& out) {
  out.Clear();
  if (size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Silent);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  MemoryInput input{data, size, 0};
  std::vector<png_bytep> rows;
  bool ok = false;
  if (info) {
    png_set_read_fn(png, &input, ReadFromMemory);
    ok = ReadPng(png, info, out, rows);
  }
  // This runs on every path once the read struct exists, including after a longjmp. A read that
  // failed partway is then cleared, so out is empty whenever the result is false.
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  if (!ok) out.Clear();
  return ok;
}

bool EncodePng(const ImageData& image, std::vector<uint8_t>& out) {
  out.clear();
  if (image.width == 0 || image.height == 0) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Silent);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  std::vector<png_bytep> rows;
  bool ok = false;
  if (info) {
    png_set_write_fn(png, &out, WriteToMemory, FlushNothing);
    ok = WritePng(png, info, image, rows);
  }
  png_destroy_write_struct(&png, info ? &info : nullptr);
  return ok;
}

}  // namespace imagecodecs
