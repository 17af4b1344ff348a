// The check both module players make before DUMB sees a module: a zero initial speed or tempo in an IT,
// S3M or XM header refuses it (DUMB would divide by it), anything else is left to the loaders.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>
#include <module_header.h>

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
