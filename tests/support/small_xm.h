// A small XM of one pattern and one instrument of one 16-byte sample ending the file, with where each
// size it gives is written, for tests of the checks made before DUMB sees a module.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

struct SmallXm {
  std::vector<unsigned char> bytes;
  size_t headerSize, patternHeaderLength, packedSize, instrumentSize, sampleHeaderSize, sampleLength;
};

// Writes a little-endian field of width bytes.
inline void PutXmField(std::vector<unsigned char>& bytes, size_t at, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes[at + size_t(i)] = static_cast<unsigned char>(value >> (8 * i));
}

inline SmallXm XmWithOneSample() {
  SmallXm xm;
  std::vector<unsigned char>& b = xm.bytes;
  b.assign(60, 0);
  std::memcpy(b.data(), "Extended Module: ", 17);
  b[37] = 0x1A;
  PutXmField(b, 58, 0x0104, 2);  // the layout version
  b.resize(60 + 20 + 256, 0);
  xm.headerSize = 60;
  PutXmField(b, 60, 20 + 256, 4);  // from here, with the order table
  // Song length, restart, channels, patterns, instruments, flags, speed, tempo.
  const uint32_t fields[] = {1, 0, 1, 1, 1, 0, 6, 125};
  for (size_t i = 0; i < 8; ++i) PutXmField(b, 64 + 2 * i, fields[i], 2);
  xm.patternHeaderLength = b.size();
  xm.packedSize = b.size() + 7;
  b.resize(b.size() + 9 + 1, 0x80);  // one row of one packed byte
  PutXmField(b, xm.patternHeaderLength, 9, 4);
  b[xm.patternHeaderLength + 4] = 0;
  PutXmField(b, xm.patternHeaderLength + 5, 1, 2);
  PutXmField(b, xm.packedSize, 1, 2);
  const size_t instrument = b.size();
  xm.instrumentSize = instrument;
  xm.sampleHeaderSize = instrument + 29;
  b.resize(instrument + 263 + 40 + 16, 0);
  PutXmField(b, instrument, 263, 4);
  PutXmField(b, instrument + 27, 1, 2);  // one sample
  PutXmField(b, xm.sampleHeaderSize, 40, 4);
  xm.sampleLength = instrument + 263;
  PutXmField(b, xm.sampleLength, 16, 4);
  b[xm.sampleLength + 12] = 64;  // its volume
  return xm;
}
