// JPEG decoding and encoding on libjpeg, from and to memory.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include <image_codecs.h>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace imagecodecs {
namespace {

// Quality given to jpeg_set_quality on its 0 to 100 scale.
constexpr int SaveQuality = 90;

// manager must stay the first member: Fail casts the err pointer libjpeg hands back to the whole
// trap.
struct ErrorTrap {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// Replaces libjpeg's default error exit, which would end the process. It jumps back to the setjmp
// in ReadJpeg or WriteJpeg, which then return false.
void Fail(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1); }

void Silent(j_common_ptr, int) {}

// Errors jump back to the caller's setjmp; warnings are dropped.
jpeg_error_mgr* Trap(ErrorTrap& trap) {
  jpeg_std_error(&trap.manager);
  trap.manager.error_exit = Fail;
  trap.manager.emit_message = Silent;
  return &trap.manager;
}

// Converts one decoded scan line (grey, RGB or Adobe CMYK) into blue, green, red, alpha.
void StoreLine(const jpeg_decompress_struct& info, const uint8_t* line, uint8_t* dst) {
  // Worked CMYK: a stored colour value of 255 with a stored K of 128 gives 255 × 128 / 255 = 128.
  for (JDIMENSION x = 0; x < info.output_width; ++x, dst += 4) {
    const uint8_t* p = line + size_t(x) * info.output_components;
    if (info.output_components == 1) {
      dst[0] = dst[1] = dst[2] = p[0];
    } else if (info.output_components == 3) {
      dst[0] = p[2];
      dst[1] = p[1];
      dst[2] = p[0];
    } else {
      // Adobe writes inverted CMYK: each stored value is already 255 minus the ink.
      dst[0] = uint8_t(p[2] * p[3] / 255);
      dst[1] = uint8_t(p[1] * p[3] / 255);
      dst[2] = uint8_t(p[0] * p[3] / 255);
    }
    // JPEG carries no alpha, so every pixel is opaque.
    dst[3] = 255;
  }
}

// The setjmp frame holds no object with a destructor; the line buffer belongs to libjpeg's pool.
bool ReadJpeg(jpeg_decompress_struct& info, ErrorTrap& trap, const uint8_t* data, size_t size, ImageData& out) {
  // Nonzero only when Fail jumps back. The caller then destroys the decompressor and clears any
  // partly filled out.
  if (setjmp(trap.jump)) return false;
  // Caps libjpeg's working memory at 256 MiB.
  info.mem->max_memory_to_use = 256L << 20;
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
  if (info.image_width > MaxImageSide || info.image_height > MaxImageSide ||
      uint64_t(info.image_width) * info.image_height > MaxImagePixels)
    return false;  // refused before a progressive file makes libjpeg read it all
  // CMYK and YCCK are decoded as CMYK so that StoreLine's four-component branch handles them. Grey
  // stays one component, and anything else becomes RGB.
  if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK)
    info.out_color_space = JCS_CMYK;
  else if (info.jpeg_color_space != JCS_GRAYSCALE)
    info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  // The output size is known only after jpeg_start_decompress; with no scaling set, it equals the
  // image size.
  if (!out.Allocate(info.output_width, info.output_height)) return false;
  // A one-row buffer from the image pool, released when the decompressor is destroyed.
  JSAMPARRAY line = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                              info.output_width * info.output_components, 1);
  while (info.output_scanline < info.output_height) {
    const JDIMENSION row = info.output_scanline;
    if (jpeg_read_scanlines(&info, line, 1) != 1) return false;
    // JPEG rows run top down, so each is stored at the flipped row.
    StoreLine(info, line[0], out.Row(info.output_height - 1 - row));
  }
  jpeg_finish_decompress(&info);
  return true;
}

// Takes rows top first from the bottom-up store, swapping blue and red into RGB and dropping
// alpha.
bool WriteJpeg(jpeg_compress_struct& info, ErrorTrap& trap, const ImageData& image, unsigned char** buffer,
               unsigned long* length) {
  if (setjmp(trap.jump)) return false;
  // libjpeg allocates and grows the buffer; EncodeJpeg copies and frees it.
  jpeg_mem_dest(&info, buffer, length);
  info.image_width = image.width;
  info.image_height = image.height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // jpeg_set_defaults reads in_color_space, so that field must be set first.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, SaveQuality, TRUE);
  jpeg_start_compress(&info, TRUE);
  JSAMPARRAY line = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, image.width * 3, 1);
  while (info.next_scanline < info.image_height) {
    const uint8_t* src = image.Row(image.height - 1 - info.next_scanline);
    for (uint32_t x = 0; x < image.width; ++x) {
      line[0][3 * x] = src[4 * x + 2];
      line[0][3 * x + 1] = src[4 * x + 1];
      line[0][3 * x + 2] = src[4 * x];
    }
    jpeg_write_scanlines(&info, line, 1);
  }
  jpeg_finish_compress(&info);
  return true;
}

}  // namespace

bool DecodeJpeg(const uint8_t* data, size_t size, ImageData& out) {
  out.Clear();
  // jpeg_mem_src takes an unsigned long, which may be 32 bits wide. Blocks under 4 bytes are
  // refused too.
  if (size < 4 || size > 0xFFFFFFFFu) return false;
  jpeg_decompress_struct info;
  ErrorTrap trap;
  info.err = Trap(trap);
  jpeg_create_decompress(&info);
  const bool ok = ReadJpeg(info, trap, data, size, out);
  jpeg_destroy_decompress(&info);
  if (!ok) out.Clear();
  return ok;
}

bool EncodeJpeg(const ImageData& image, std::vector<uint8_t>& out) {
  out.clear();
  if (image.width == 0 || image.height == 0) return false;
  jpeg_compress_struct info;
  ErrorTrap trap;
  info.err = Trap(trap);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long length = 0;
  const bool ok = WriteJpeg(info, trap, image, &buffer, &length);
  jpeg_destroy_compress(&info);
  // The buffer is freed on every path, including failures where libjpeg had already allocated it.
  if (ok && buffer) out.assign(buffer, buffer + length);
  std::free(buffer);
  // An empty output also counts as failure.
  return ok && !out.empty();
}

}  // namespace imagecodecs
