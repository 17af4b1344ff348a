// Picture decoding by extension: the last matching test of ".tga", ".jpg", ".bmp", ".png" (and ".gif"
// for the OpenGL file reader) anywhere in the name picks the kit's format.
#include "engine/pictures/picture_decoding.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <ximage.h>

#include "engine/files/file_stream.h"

namespace {

DWORD FormatOf(const char* name, bool withGif) {
  DWORD format = CXIMAGE_FORMAT_UNKNOWN;
  if (std::strstr(name, ".tga")) format = CXIMAGE_FORMAT_TGA;
  if (std::strstr(name, ".jpg")) format = CXIMAGE_FORMAT_JPG;
  if (std::strstr(name, ".bmp")) format = CXIMAGE_FORMAT_BMP;
  if (std::strstr(name, ".png")) format = CXIMAGE_FORMAT_PNG;
  if (withGif && std::strstr(name, ".gif")) format = CXIMAGE_FORMAT_GIF;
  return format;
}

}  // namespace

CxImage* LoadPictureFile(char* name, PictureBackEnd backEnd) {
  if (!name) return nullptr;
  const bool openGL = backEnd == PictureBackEnd::OpenGL;
  if (openGL) _strlwr(name);
  KFileStream stream;
  if (stream.Open(name, KFileStream::OpenMode) != StreamOk) return nullptr;
  int32_t size = 0;
  if (stream.Seek(2, 0) != StreamOk || stream.Tell(&size) != StreamOk || size <= 0) {
    stream.Close();
    return nullptr;
  }
  stream.Seek(0, 0);
  unsigned char* buffer = static_cast<unsigned char*>(std::malloc(size_t(size)));
  if (!buffer) {
    stream.Close();
    return nullptr;
  }
  // A short read (an entry cut off in a damaged archive) gives no picture, not one decoded from bytes that
  // never arrived.
  const bool whole = stream.Read(buffer, size) == StreamOk;
  stream.Close();
  const DWORD format = FormatOf(name, openGL);
  CxImage* image = !whole || format == CXIMAGE_FORMAT_UNKNOWN ? nullptr : new CxImage(buffer, DWORD(size), format);
  std::free(buffer);
  return image;
}

CxImage* DecodePictureMemory(const char* name, const void* data, uint32_t size) {
  if (!data || !name) return nullptr;
  const DWORD format = FormatOf(name, false);
  if (format == CXIMAGE_FORMAT_UNKNOWN) return nullptr;
  return new CxImage(static_cast<BYTE*>(const_cast<void*>(data)), size, format);
}
