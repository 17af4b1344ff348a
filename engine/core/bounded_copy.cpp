// The one bounded text copy of the engine.
#include "engine/core/bounded_copy.h"

#include <cstring>

void CopyBounded(char* to, size_t room, const char* from) {
  if (room == 0) return;
  const size_t length = from ? strnlen(from, room - 1) : 0;
  if (length > 0) std::memcpy(to, from, length);
  to[length] = '\0';
}
