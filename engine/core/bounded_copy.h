// Copying text into a fixed-size buffer: cut to fit and always terminated, never read past the cut.
#pragma once
#include <cstddef>

// Copies from (null copies as empty) into room bytes at to, the last of them kept for the terminator.
void CopyBounded(char* to, size_t room, const char* from);

template <size_t Room>
void CopyBounded(char (&to)[Room], const char* from) {
  CopyBounded(to, Room, from);
}
