// Fuzz target: the classic sound library's module reader on arbitrary bytes, then a short render from the
// start and from the last order, as its music playback would.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "libraries/bass/module_reader.h"
#include "tests/fuzz/module_render.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  if (DUH* module = bass::ReadModule(bytes)) PlayAndUnload(module);
  return 0;
}
