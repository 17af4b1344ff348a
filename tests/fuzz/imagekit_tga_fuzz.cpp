// Fuzz target: the image kit's TGA decoder on arbitrary bytes.
#include "tests/fuzz/imagekit_fuzz_body.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzImageKitDecode(data, size, CXIMAGE_FORMAT_TGA);
  return 0;
}
