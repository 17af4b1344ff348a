// Picture decoding by file-name extension through the image kit, from files (archives first, then
// the disk) or from memory blocks. The back ends differ only in how they read file names.
#pragma once
#include <stdint.h>

class CxImage;

enum class PictureBackEnd { OpenGL, Direct3D };

// Reads the whole file and decodes it; null when it cannot be read whole, is empty or has no known extension.
// The OpenGL reader lowers the caller's name in place first and also knows ".gif".
CxImage* LoadPictureFile(char* name, PictureBackEnd backEnd);
// Decodes a block the caller keeps; the name serves only for its extension (.tga, .jpg, .bmp, .png).
CxImage* DecodePictureMemory(const char* name, const void* data, uint32_t size);
