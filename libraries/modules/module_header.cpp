// Where each tracker format keeps its initial speed and tempo.
#include <module_header.h>

#include <string.h>

bool ModuleStartsWithoutTempo(const unsigned char* bytes, size_t size) {
  if (!bytes) return false;
  auto word = [&](size_t at) { return unsigned(bytes[at]) | unsigned(bytes[at + 1]) << 8; };
  if (size >= 0x34 && memcmp(bytes, "IMPM", 4) == 0) return bytes[0x32] == 0 || bytes[0x33] == 0;
  if (size >= 0x33 && memcmp(bytes + 0x2C, "SCRM", 4) == 0) return bytes[0x31] == 0 || bytes[0x32] == 0;
  // XM keeps both in 16 bits, of which DUMB takes the low byte.
  if (size >= 80 && memcmp(bytes, "Extended Module: ", 17) == 0)
    return (word(76) & 0xFF) == 0 || (word(78) & 0xFF) == 0;
  return false;
}
