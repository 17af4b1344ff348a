// The check both module players make before DUMB sees a module: a zero initial speed or tempo in an IT,
// S3M or XM header refuses it (DUMB would divide by it), and so do an XM's sizes that reach past its end.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>
#include <module_header.h>

#include "tests/support/small_xm.h"

namespace {

enum class Format { It, S3m, Xm };

// A header of the format with its speed and tempo fields set (XM: 16-bit words).
std::vector<unsigned char> Header(Format format, unsigned speed, unsigned tempo) {
  std::vector<unsigned char> bytes(ModuleHeaderBytes, 1);
  switch (format) {
    case Format::It:
      std::memcpy(bytes.data(), "IMPM", 4);
      bytes[0x32] = static_cast<unsigned char>(speed);
      bytes[0x33] = static_cast<unsigned char>(tempo);
      break;
    case Format::S3m:
      std::memcpy(bytes.data() + 0x2C, "SCRM", 4);
      bytes[0x31] = static_cast<unsigned char>(speed);
      bytes[0x32] = static_cast<unsigned char>(tempo);
      break;
    case Format::Xm:
      std::memcpy(bytes.data(), "Extended Module: ", 17);
      bytes[76] = static_cast<unsigned char>(speed);
      bytes[77] = static_cast<unsigned char>(speed >> 8);
      bytes[78] = static_cast<unsigned char>(tempo);
      bytes[79] = static_cast<unsigned char>(tempo >> 8);
      break;
  }
  return bytes;
}

TEST(ModuleHeader, AZeroSpeedOrTempoIsRefusedInEveryFormatThatHasThem) {
  const struct {
    Format format;
    unsigned speed, tempo;
    bool refused;
  } cases[] = {
      {Format::It, 6, 125, false},  {Format::It, 0, 125, true},   {Format::It, 6, 0, true},
      {Format::S3m, 6, 125, false}, {Format::S3m, 0, 125, true},  {Format::S3m, 6, 0, true},
      {Format::Xm, 6, 125, false},  {Format::Xm, 0, 125, true},   {Format::Xm, 6, 0, true},
      {Format::Xm, 0x100, 125, true},  // DUMB takes the low byte of XM's words
      {Format::Xm, 6, 0x200, true},    {Format::Xm, 0x106, 0x17D, false},
  };
  for (const auto& c : cases) {
    const std::vector<unsigned char> bytes = Header(c.format, c.speed, c.tempo);
    EXPECT_EQ(ModuleStartsWithoutTempo(bytes.data(), bytes.size()), c.refused)
        << int(c.format) << " speed " << c.speed << " tempo " << c.tempo;
  }
}

TEST(ModuleHeader, ShortInputsAndOtherFormatsAreLeftToTheLoaders) {
  std::vector<unsigned char> it = Header(Format::It, 0, 0);
  EXPECT_FALSE(ModuleStartsWithoutTempo(it.data(), 0x33));  // cut before the tempo byte
  std::vector<unsigned char> xm = Header(Format::Xm, 0, 0);
  EXPECT_FALSE(ModuleStartsWithoutTempo(xm.data(), 79));
  std::vector<unsigned char> mod(ModuleHeaderBytes, 0);  // a MOD header holds neither
  EXPECT_FALSE(ModuleStartsWithoutTempo(mod.data(), mod.size()));
  EXPECT_FALSE(ModuleStartsWithoutTempo(nullptr, 0));
}

}  // namespace

TEST(ModuleHeader, AnXmWhoseSizesReachPastItsEndIsRefused) {
  const SmallXm intact = XmWithOneSample();
  ASSERT_FALSE(ModuleRunsPastItsEnd(intact.bytes.data(), intact.bytes.size()));
  ASSERT_FALSE(ModuleRefusedBeforeDumb(intact.bytes.data(), intact.bytes.size()));
  const struct {
    const char* what;
    size_t at;
    uint32_t value;
    int width;
  } cases[] = {
      {"header size", intact.headerSize, 0x7FFFFFF0, 4},
      {"pattern header length", intact.patternHeaderLength, 400, 4},
      {"packed pattern size", intact.packedSize, 0xFFFF, 2},
      {"instrument size", intact.instrumentSize, 445, 4},
      {"sample header size", intact.sampleHeaderSize, 0xFFFFFFFF, 4},
      {"sample length", intact.sampleLength, 17, 4},
      {"sample length", intact.sampleLength, 0xFFFFFFFF, 4},
  };
  for (const auto& c : cases) {
    std::vector<unsigned char> bytes = intact.bytes;
    PutXmField(bytes, c.at, c.value, c.width);
    EXPECT_TRUE(ModuleRunsPastItsEnd(bytes.data(), bytes.size())) << c.what << " " << c.value;
    EXPECT_TRUE(ModuleRefusedBeforeDumb(bytes.data(), bytes.size())) << c.what << " " << c.value;
  }
  for (size_t cut : {intact.bytes.size() - 1, intact.sampleLength, intact.instrumentSize + 10, size_t(100)})
    EXPECT_TRUE(ModuleRunsPastItsEnd(intact.bytes.data(), cut)) << "cut at " << cut;
}

TEST(ModuleHeader, OnlyTheXmLayoutItKnowsIsWalked) {
  SmallXm older = XmWithOneSample();
  older.bytes[58] = 0x03;  // 1.03 keeps its instruments before its patterns
  PutXmField(older.bytes, older.sampleLength, 0xFFFFFFFF, 4);
  EXPECT_FALSE(ModuleRunsPastItsEnd(older.bytes.data(), older.bytes.size()));
  const std::vector<unsigned char> it = Header(Format::It, 6, 125);
  EXPECT_FALSE(ModuleRunsPastItsEnd(it.data(), it.size()));
  EXPECT_FALSE(ModuleRunsPastItsEnd(nullptr, 0));
}
