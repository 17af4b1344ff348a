// Every constant of the score scramblers, each map next to its inverse: the local score file's byte
// substitution and check-byte fold, the online reply's character substitution, and the submit
// message's offset and check character. The stand-in score service links these same maps.
#pragma once

#include <cstddef>
#include <cstdint>

// Score file: an affine map on the bytes 1..255 (never 0): stored = 1 + ((plain - 1) * 7 + 90) % 255.
// 7 * 73 = 511 = 1 (mod 255), so 73 undoes the factor.
inline constexpr int ScoreFileFactor = 7;
inline constexpr int ScoreFileInverseFactor = 73;
inline constexpr int ScoreFileShift = 90;

inline constexpr unsigned char SubstituteScoreFileByte(unsigned char plain) {
  return plain == 0 ? 0 : static_cast<unsigned char>(1 + ((plain - 1) * ScoreFileFactor + ScoreFileShift) % 255);
}
inline constexpr unsigned char RestoreScoreFileByte(unsigned char stored) {
  return stored == 0 ? 0
                     : static_cast<unsigned char>(
                           1 + ((stored - 1 - ScoreFileShift + 255) * ScoreFileInverseFactor) % 255);
}
// The check byte: the sum of the stored bytes folded into 1..255.
inline constexpr unsigned char FoldScoreFileSum(uint32_t sum) {
  return static_cast<unsigned char>(1 + sum % 255);
}

// Online reply: a rotation of the printable characters ' '..'~' (95 of them); others pass unchanged.
inline constexpr int ReplyFirstChar = 0x20;
inline constexpr int ReplyCharCount = 95;
inline constexpr int ReplyRotation = 47;

inline constexpr char EncodeReplyChar(char plain) {
  int c = static_cast<unsigned char>(plain);
  if (c < ReplyFirstChar || c >= ReplyFirstChar + ReplyCharCount) return plain;
  return static_cast<char>(ReplyFirstChar + (c - ReplyFirstChar + ReplyRotation) % ReplyCharCount);
}
inline constexpr char DecodeReplyChar(char transport) {
  int c = static_cast<unsigned char>(transport);
  if (c < ReplyFirstChar || c >= ReplyFirstChar + ReplyCharCount) return transport;
  return static_cast<char>(ReplyFirstChar +
                           (c - ReplyFirstChar + ReplyCharCount - ReplyRotation) % ReplyCharCount);
}

// Submit message: each character moved up by 33, so the digits become 'Q'..'Z', '@' becomes 'a' and
// 'A'..'Z' become 'b'..'{': nothing that a query would need escaped.
inline constexpr int MessageOffset = 33;

inline constexpr char ShiftMessageChar(char plain) { return static_cast<char>(plain + MessageOffset); }
inline constexpr char UnshiftMessageChar(char shifted) {
  return static_cast<char>(shifted - MessageOffset);
}

// The check character: the sum of the plain text's characters as signed bytes, folded into 'a'..'z'.
inline constexpr char MessageCheckFirst = 'a';
inline constexpr int MessageCheckWindow = 26;

char MessageCheckChar(const char* plain, size_t length);

// Whole texts, each direction next to the other. The game decodes replies and builds messages; the
// score service encodes replies and decodes messages.

// Reply transport form: the plain text reversed, each character encoded, then one character that
// carries nothing. The encoder writes into reply (capacity at least length + 2, NUL added) and
// returns the length written, 0 when it does not fit.
size_t EncodeScoreReply(const char* plain, size_t length, char* reply, size_t capacity);
// Drops the last character, reverses and decodes; keeps the first capacity - 1 plain characters (the
// reply's end), NUL-terminated. Returns the plain length.
size_t DecodeScoreReply(const char* reply, size_t length, char* plain, size_t capacity);

// Submit message: "%s@%d" of (name, score) reversed, each character shifted, then the check
// character, NUL-terminated in out. False, with out empty, when it does not fit.
inline constexpr size_t ScoreMessageTextSize = 128;  // "%s@%d" before it is scrambled
bool BuildScoreMessage(const char* name, int32_t score, char* out, size_t capacity);
// Undoes BuildScoreMessage: false when the check character differs, no '@' is found or the score is
// no number. The name (cut to nameCapacity - 1) is what stands before the last '@'.
bool DecodeScoreMessage(const char* message, char* name, size_t nameCapacity, int32_t& score);
