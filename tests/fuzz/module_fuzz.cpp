// Fuzz target: the module stream's loading wrapper (DUMB's IT, XM, S3M and MOD loaders through our file
// layer) on arbitrary bytes, then a short render from the start and from the last order, as a stream would.
#include <cstddef>
#include <cstdint>

#include "engine/sound/module_stream_files.h"
#include "tests/fuzz/input_file.h"
#include "tests/fuzz/module_render.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ScratchFile input("quarvel_module_fuzz");
  if (!WriteInputFile(input.Path(), data, size)) return 0;
  if (DUH* module = LoadModuleFile(input.Path())) PlayAndUnload(module);
  return 0;
}
