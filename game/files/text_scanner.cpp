// Bounded word and number reading over a text buffer.
#include "game/files/text_scanner.h"

#include <cstring>

// The six characters the C locale's isspace accepts; any byte above 127, such as every byte of a
// scrambled settings file, is never space.
bool IsTextSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// strnlen stops at the first NUL within length, so a NUL-terminated text shorter than length ends
// there, and a null text gives an empty scanner that is at its end at once.
TextScanner::TextScanner(const char* text, size_t length)
    : text_(text), length_(text ? strnlen(text, length) : 0) {}

void TextScanner::SkipSpace() {
  while (position_ < length_ && IsTextSpace(text_[position_])) ++position_;
}

bool TextScanner::ReadInt(int32_t& value) {
  // The start is saved before the white space and the sign are skipped, so a failed read such as "
  // -x" rewinds past both.
  size_t start = position_;
  SkipSpace();
  bool negative = false;
  if (position_ < length_ && (text_[position_] == '-' || text_[position_] == '+')) {
    negative = text_[position_] == '-';
    ++position_;
  }
  size_t digitsStart = position_;
  int64_t magnitude = 0;
  // The negative limit is one larger so that -2147483648 can be read exactly.
  const int64_t limit = negative ? INT64_C(2147483648) : INT64_C(2147483647);
  while (position_ < length_ && text_[position_] >= '0' && text_[position_] <= '9') {
    magnitude = magnitude * 10 + (text_[position_] - '0');
    // The magnitude is capped after every digit, so 64 bits never overflow: "3000000000" gives
    // 2147483647 and "-99999999999" gives -2147483648.
    if (magnitude > limit) magnitude = limit;
    ++position_;
  }
  if (position_ == digitsStart) {
    position_ = start;
    return false;
  }
  value = static_cast<int32_t>(negative ? -magnitude : magnitude);
  return true;
}

bool TextScanner::ReadWord(char* out, size_t capacity) {
  SkipSpace();
  if (AtEnd()) {
    if (capacity > 0) out[0] = '\0';
    return false;
  }
  ReadWordHere(out, capacity);
  return true;
}

void TextScanner::ReadWordHere(char* out, size_t capacity) {
  size_t kept = 0;
  while (position_ < length_ && !IsTextSpace(text_[position_])) {
    // A long word is still consumed whole, but only what fits is kept: "hello" with capacity 4
    // leaves "hel".
    if (kept + 1 < capacity) out[kept++] = text_[position_];
    ++position_;
  }
  if (capacity > 0) out[kept] = '\0';
}

void TextScanner::SkipPastLineFeed() {
  // The post-increment also consumes the line feed itself.
  while (position_ < length_ && text_[position_++] != '\n') {
  }
}
