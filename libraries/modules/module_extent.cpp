// Walks an XM's headers, patterns and samples by the sizes it gives, so that a module whose sizes reach past
// its last byte is refused before DUMB trusts them (it would allocate what a length asks and read on).
#include <module_header.h>

#include <stdint.h>
#include <string.h>

namespace {

// XM header fields, from the start of the file.
constexpr size_t XmHeaderSizeAt = 60;  // counted from this field itself
constexpr size_t XmPatternCountAt = 70;
constexpr size_t XmInstrumentCountAt = 72;
constexpr size_t XmFixedHeaderBytes = 80;
constexpr unsigned XmLayoutVersion = 0x0104;  // earlier versions store instruments before patterns
constexpr size_t XmVersionAt = 58;
// A pattern header: its length, the packing type, the row count, then the packed size.
constexpr size_t PatternPackedSizeAt = 7;
constexpr size_t PatternFieldBytes = 9;
// An instrument header: its size, the name and type, the sample count, then the size of a sample header.
constexpr size_t InstrumentSampleCountAt = 27;
constexpr size_t InstrumentSampleHeaderSizeAt = 29;
constexpr size_t InstrumentFieldBytes = 29;
constexpr size_t InstrumentFieldBytesWithSamples = 33;
// A sample header starts with the sample's length in bytes.
constexpr size_t SampleLengthBytes = 4;

class XmWalk {
 public:
  XmWalk(const unsigned char* bytes, size_t size) : bytes_(bytes), size_(size) {}

  bool RunsPastEnd() {
    if (!Advance(XmHeaderSizeAt, Word32(XmHeaderSizeAt))) return true;
    for (unsigned pattern = Word16(XmPatternCountAt); pattern > 0; --pattern)
      if (!SkipPattern()) return true;
    for (unsigned instrument = Word16(XmInstrumentCountAt); instrument > 0; --instrument)
      if (!SkipInstrument()) return true;
    return false;
  }

 private:
  bool Holds(uint64_t at, uint64_t count) const { return at <= size_ && count <= size_ - at; }
  unsigned Word16(uint64_t at) const { return unsigned(bytes_[at]) | unsigned(bytes_[at + 1]) << 8; }
  uint32_t Word32(uint64_t at) const { return uint32_t(Word16(at)) | uint32_t(Word16(at + 2)) << 16; }

  // Moves to `from + count`, false when that lies past the end.
  bool Advance(uint64_t from, uint64_t count) {
    if (!Holds(from, count)) return false;
    at_ = from + count;
    return true;
  }

  bool SkipPattern() {
    if (!Holds(at_, PatternFieldBytes)) return false;
    return Advance(at_, uint64_t(Word32(at_)) + Word16(at_ + PatternPackedSizeAt));
  }

  bool SkipInstrument() {
    const uint64_t start = at_;
    if (!Holds(start, InstrumentFieldBytes)) return false;
    const unsigned samples = Word16(start + InstrumentSampleCountAt);
    if (samples == 0) return Advance(start, Word32(start));
    if (!Holds(start, InstrumentFieldBytesWithSamples)) return false;
    const uint64_t sampleHeaderSize = Word32(start + InstrumentSampleHeaderSizeAt);
    const uint64_t headers = start + Word32(start);
    if (!Advance(headers, samples * sampleHeaderSize)) return false;
    uint64_t data = 0;
    for (unsigned sample = 0; sample < samples; ++sample) {
      const uint64_t header = headers + sample * sampleHeaderSize;
      if (!Holds(header, SampleLengthBytes)) return false;
      data += Word32(header);
    }
    return Advance(at_, data);
  }

  const unsigned char* bytes_;
  size_t size_;
  uint64_t at_ = 0;
};

}  // namespace

bool ModuleRunsPastItsEnd(const unsigned char* bytes, size_t size) {
  if (!bytes || size < XmFixedHeaderBytes || memcmp(bytes, "Extended Module: ", 17) != 0) return false;
  if ((unsigned(bytes[XmVersionAt]) | unsigned(bytes[XmVersionAt + 1]) << 8) != XmLayoutVersion) return false;
  return XmWalk(bytes, size).RunsPastEnd();
}
