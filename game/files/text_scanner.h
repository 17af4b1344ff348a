// Reads numbers and words from a bounded text the way the game's formatted reads do, without relying on
// a terminating NUL and never writing past an output buffer.
#pragma once

#include <cstddef>
#include <cstdint>

class TextScanner {
 public:
  // The text ends at length or at its first NUL, whichever comes first.
  TextScanner(const char* text, size_t length);

  void SkipSpace();
  // Like "%d": white space, then an optionally signed decimal number (held to the 32-bit range). False,
  // consuming nothing, when no number stands there.
  bool ReadInt(int32_t& value);
  // Like "%s": white space, then a word up to the next white space. The whole word is consumed; out
  // keeps its first capacity - 1 characters, NUL-terminated. False when only white space is left.
  bool ReadWord(char* out, size_t capacity);
  // A word that starts right here (possibly empty): leading white space is not skipped.
  void ReadWordHere(char* out, size_t capacity);
  // Moves past the next line feed, or to the end.
  void SkipPastLineFeed();
  bool AtEnd() const { return position_ >= length_; }
  size_t Position() const { return position_; }

 private:
  const char* text_;
  size_t length_;
  size_t position_ = 0;
};

bool IsTextSpace(char c);
