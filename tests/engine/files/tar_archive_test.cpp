// File streams and TAR archives: archives before disk in mounting order, name matching, entry bounds,
// damaged archives (a picture cut short in one among them) and the result codes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <ximage.h>

#include "engine/files/archive_registry.h"
#include "engine/files/file_stream.h"
#include "engine/files/tar_archive.h"
#include "engine/pictures/picture_decoding.h"
#include "tests/engine/files/tar_builder.h"

namespace {

std::string ReadAll(KFileStream& s) {
  int32_t size = 0;
  EXPECT_EQ(s.Seek(2, 0), 0);
  EXPECT_EQ(s.Tell(&size), 0);
  EXPECT_EQ(s.Seek(0, 0), 0);
  std::string data(size_t(size), '\0');
  if (size > 0) {
    EXPECT_EQ(s.Read(&data[0], size), 0);
  }
  return data;
}

}  // namespace

// The registry is process-wide and archives stay mounted, so each test uses names of its own.
TEST(TarArchive, FirstMountedArchiveWinsAndNamesMatchLooselyButDirectoriesNot) {
  std::string first = WriteTempFile("first.tar", BuildTar({{"gfx/Sprites.bmp", "first"},
                                                           {"shared.txt", "", '5'},
                                                           {"other.txt", "padding to move the next header"},
                                                           {"shared.txt", "from first"}}));
  std::string second = WriteTempFile("second.tar", BuildTar({{"gfx/sprites.bmp", "second"}}));
  int before = ArchiveRegistry.Count();
  ASSERT_EQ(AddArchive(first.c_str()), 0);
  ASSERT_EQ(AddArchive(second.c_str()), 0);
  EXPECT_EQ(ArchiveRegistry.Count(), before + 2);

  KFileStream s;
  ASSERT_EQ(s.Open("GFX\\SPRITES.BMP", 1000), 0);
  EXPECT_EQ(ReadAll(s), "first");
  EXPECT_EQ(s.Open("gfx/sprites.bmp", 1000), 100);  // already open
  s.Close();
  ASSERT_EQ(s.Open("shared.txt", 1000), 0);  // the directory of the same name is skipped
  EXPECT_EQ(ReadAll(s), "from first");
  char byte;
  EXPECT_EQ(s.Read(&byte, 0), 106);
  EXPECT_EQ(s.Seek(3, 0), 102);
  s.Close();
  EXPECT_EQ(s.Read(&byte, 1), 100);
  EXPECT_EQ(s.Open("nowhere/at/all.bmp", 1000), 104);
  EXPECT_EQ(s.Open("gfx/sprites.bmp", 5), 102);
}

TEST(TarArchive, PlainFilesOpenFromDiskWithTheirSize) {
  std::string path = WriteTempFile("plain.bin", "0123456789");
  KFileStream s;
  ASSERT_EQ(s.Open(path.c_str(), 1000), 0);
  EXPECT_EQ(ReadAll(s), "0123456789");
  EXPECT_EQ(s.FindEntry("x", &s), 100);
}

TEST(TarArchive, MissingEndBlockGives106AndDamagedHeadersEndTheScan) {
  KTarArchive truncated;
  std::string path = WriteTempFile("noend.tar", BuildTar({{"a.txt", "abc"}}, false));
  ASSERT_EQ(truncated.OpenArchive(path.c_str()), 0);
  KFileStream entry;
  EXPECT_EQ(truncated.FindEntry("missing.txt", &entry), 106);
  ASSERT_EQ(truncated.FindEntry("A.TXT", &entry), 0);
  EXPECT_EQ(ReadAll(entry), "abc");

  // A size field of non-octal bytes reads as 0; a huge one seeks past the end: both end with a code.
  std::string bad = BuildTar({{"x", "data"}}, false);
  std::memset(&bad[124], '7', 12);
  KTarArchive huge;
  ASSERT_EQ(huge.OpenArchive(WriteTempFile("huge.tar", bad).c_str()), 0);
  EXPECT_EQ(huge.FindEntry("y", &entry), 106);
}

TEST(TarArchive, APictureCutShortInsideADamagedArchiveDecodesToNothing) {
  // A 2 by 2 24-bit BMP: file and info headers, then two rows of 6 bytes padded to 8.
  std::string bmp = "BM";
  for (uint32_t field : {70u, 0u, 54u, 40u, 2u, 2u}) bmp.append(reinterpret_cast<const char*>(&field), 4);
  bmp += std::string("\x01\x00\x18\x00", 4);
  for (uint32_t field : {0u, 16u, 0u, 0u, 0u, 0u}) bmp.append(reinterpret_cast<const char*>(&field), 4);
  bmp += std::string(16, '\x7F');
  const std::string whole = BuildTar({{"whole/picture.bmp", bmp}});
  const std::string cut = BuildTar({{"cut/picture.bmp", bmp}}).substr(0, 512 + 60);
  ASSERT_EQ(AddArchive(WriteTempFile("whole_picture.tar", whole).c_str()), 0);
  ASSERT_EQ(AddArchive(WriteTempFile("cut_picture.tar", cut).c_str()), 0);

  char wholeName[] = "whole/picture.bmp", cutName[] = "cut/picture.bmp";
  CxImage* image = LoadPictureFile(wholeName, PictureBackEnd::Direct3D);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetWidth(), 2u);
  delete image;
  EXPECT_EQ(LoadPictureFile(cutName, PictureBackEnd::Direct3D), nullptr);
}

TEST(TarArchive, AddArchiveOfAMissingFileRegistersNothing) {
  int before = ArchiveRegistry.Count();
  EXPECT_EQ(AddArchive("/no/such/archive.dat"), 104);
  EXPECT_EQ(ArchiveRegistry.Count(), before);
}

TEST(KListTest, AppendsAtTheEndAndUnlinksOnDestruction) {
  KListNode a, b;
  {
    KList list;
    EXPECT_EQ(list.First(), nullptr);
    list.Append(&a);
    list.Append(&b);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.First(), &a);
    EXPECT_EQ(list.After(&a), &b);
    EXPECT_EQ(list.After(&b), nullptr);
  }
  EXPECT_EQ(a.next, nullptr);
  EXPECT_EQ(b.previous, nullptr);
}

TEST(KListTest, TheArchiveRegistrysListFreesWhatItHoldsWhenDestroyed) {
  struct Counted : KListNode {
    explicit Counted(int& deaths) : deaths(deaths) {}
    ~Counted() override { ++deaths; }
    int& deaths;
  };
  int deaths = 0;
  Counted* taken = new Counted(deaths);
  {
    KArchiveList list;
    list.Append(taken);
    list.Append(new Counted(deaths));
    list.Remove(taken);  // no longer held: the list leaves it alone
    EXPECT_EQ(list.Count(), 1);
  }
  EXPECT_EQ(deaths, 1);
  delete taken;
}
