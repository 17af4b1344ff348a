// Whole-text transforms of the online score service's reply and submit message.
#include "game/scores/score_codec.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

char MessageCheckChar(const char* plain, size_t length) {
  int sum = 0;
  for (size_t i = 0; i < length; ++i) sum += static_cast<signed char>(plain[i]);
  int folded = ((sum % MessageCheckWindow) + MessageCheckWindow) % MessageCheckWindow;
  return static_cast<char>(MessageCheckFirst + folded);
}

size_t EncodeScoreReply(const char* plain, size_t length, char* reply, size_t capacity) {
  // The reply needs length + 2 bytes: the characters, the trailing '\n' and the NUL. When it is
  // too small, reply is left empty (if it has any room) and 0 is returned.
  if (capacity < length + 2) {
    if (capacity > 0) reply[0] = '\0';
    return 0;
  }
  // Example: plain "AB" is reversed to "BA". 'B' (0x42) becomes 0x20 + (34 + 47) % 95 = 0x71 'q',
  // and 'A' becomes 'p', giving "qp\n".
  for (size_t i = 0; i < length; ++i) reply[i] = EncodeReplyChar(plain[length - 1 - i]);
  reply[length] = '\n';  // the character that carries nothing
  reply[length + 1] = '\0';
  return length + 1;
}

size_t DecodeScoreReply(const char* reply, size_t length, char* plain, size_t capacity) {
  if (capacity == 0) return 0;
  // An empty reply gives carried = 0 and an empty plain text. Reading starts at carried - 1, so
  // the last character is never decoded.
  size_t carried = length > 0 ? length - 1 : 0;
  size_t kept = carried < capacity - 1 ? carried : capacity - 1;
  for (size_t i = 0; i < kept; ++i) plain[i] = DecodeReplyChar(reply[carried - 1 - i]);
  plain[kept] = '\0';
  return kept;
}

bool BuildScoreMessage(const char* name, int32_t score, char* out, size_t capacity) {
  if (capacity == 0) return false;
  out[0] = '\0';
  char text[ScoreMessageTextSize] = {};
  // Example: "AB" and 42 give "AB@42", size 5, so out needs 7 bytes. Reversed and shifted it reads
  // "SUacb". The check sum 297 % 26 = 11 gives 'l', so out is "SUacbl".
  int length = std::snprintf(text, sizeof text, "%s@%d", name, score);
  // snprintf returns the untruncated length, so a text that does not fit is rejected rather than
  // cut.
  if (length < 0 || length >= static_cast<int>(sizeof text)) return false;
  size_t size = static_cast<size_t>(length);
  if (size + 2 > capacity) return false;
  for (size_t i = 0; i < size; ++i) out[i] = ShiftMessageChar(text[size - 1 - i]);
  // The check character is computed on the plain text, before the shift.
  out[size] = MessageCheckChar(text, size);
  out[size + 1] = '\0';
  return true;
}

bool DecodeScoreMessage(const char* message, char* name, size_t nameCapacity, int32_t& score) {
  if (nameCapacity > 0) name[0] = '\0';
  size_t size = strnlen(message, ScoreMessageTextSize);
  // strnlen stops at 128, so an over-long message gives size 128 and fails here.
  if (size < 2 || size >= ScoreMessageTextSize) return false;
  size_t textSize = size - 1;
  char text[ScoreMessageTextSize] = {};
  for (size_t i = 0; i < textSize; ++i) text[i] = UnshiftMessageChar(message[textSize - 1 - i]);
  // The check is recomputed on the unshifted text, just as BuildScoreMessage computed it.
  if (MessageCheckChar(text, textSize) != message[textSize]) return false;
  // strrchr takes the last '@', so an '@' inside the name stays part of the name.
  char* at = std::strrchr(text, '@');
  if (!at || at[1] == '\0') return false;
  char* end = nullptr;
  long value = std::strtol(at + 1, &end, 10);
  // Digits must run to the end of the text. The range test rejects values that fit a long but not
  // an int32_t.
  if (*end != '\0' || value < INT32_MIN || value > INT32_MAX) return false;
  score = static_cast<int32_t>(value);
  size_t nameLength = static_cast<size_t>(at - text);
  // With no room for a name, the score is still returned and name is left untouched.
  if (nameCapacity == 0) return true;
  if (nameLength > nameCapacity - 1) nameLength = nameCapacity - 1;
  std::memcpy(name, text, nameLength);
  name[nameLength] = '\0';
  return true;
}
