// Building images from 32-bit pixels and saving them: each saved file decodes back to the pixels
// (JPEG within its loss), with alpha where the format keeps it, and a failed write leaves no file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <ximage.h>

#include "tests/libraries/imagekit/imagekit_samples.h"

using namespace imagekit_samples;

namespace {

// Each test gets its own fresh folder under /tmp, made in SetUp and deleted with all its contents
// in TearDown, so files written by one test are never seen by another.
class ImageKitSave : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the trailing XXXXXX in place, so the pattern must be a writable array,
    // and the created folder's name is read back from it.
    char pattern[] = "/tmp/imagekit_save_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + folder_ + "'").c_str()); }

  // The kit takes Windows paths: drive Z: is the root.
  std::string WindowsPath(const std::string& name) const {
    // Example: folder "/tmp/imagekit_save_ab12cd" and name "a.png" become
    // "Z:\tmp\imagekit_save_ab12cd\a.png" once the loop below turns every slash into a backslash.
    std::string path = "Z:" + folder_ + "/" + name;
    for (char& c : path)
      if (c == '/') c = '\\';
    return path;
  }
  // Reads through the host path. A missing file opens no stream and gives an empty vector, which
  // the tests take to mean nothing was written.
  std::vector<uint8_t> Read(const std::string& name) const {
    std::ifstream in(folder_ + "/" + name, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  std::string folder_;
};

// 8 by 5 gradient, rows bottom first, with a varying alpha.
std::vector<uint8_t> Gradient(int w, int h) {
  // Four bytes per pixel in blue, green, red, alpha order, the same order as Bgra.
  std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
  uint8_t* pixel = pixels.data();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x, pixel += 4) {
      // Blue steps by 30 per column and green by 50 per row. Alpha is x*16+y, so pixel (3,2) gets
      // 50, and within 8 by 5 every pixel's alpha differs.
      pixel[0] = uint8_t(x * 30);
      pixel[1] = uint8_t(y * 50);
      pixel[2] = 200;
      pixel[3] = uint8_t(x * 16 + y);
    }
  }
  return pixels;
}

TEST_F(ImageKitSave, SavedFilesDecodeToThePixels) {
  const int w = 8, h = 5;
  std::vector<uint8_t> pixels = Gradient(w, h);
  CxImage image;
  // With false, the first row of the array stays the bottom row, so pixels[(y*w+x)*4] is what
  // PixelAt reads at (x, y from bottom). The stride is 8*4 = 32 bytes.
  ASSERT_TRUE(image.CreateFromArray(pixels.data(), w, h, 32, w * 4, false));
  EXPECT_EQ(image.GetColorType(), COLORTYPE_ALPHA);
  struct Case {
    const char* name;
    DWORD format;
    bool keepsAlpha;
    int tolerance;
  };
  // BMP and JPEG are expected to read alpha back as 255. JPEG lets each colour channel differ from
  // the source by up to 40.
  for (const Case& c : {Case{"a.bmp", CXIMAGE_FORMAT_BMP, false, 0}, Case{"a.tga", CXIMAGE_FORMAT_TGA, true, 0},
                        Case{"a.png", CXIMAGE_FORMAT_PNG, true, 0}, Case{"a.jpg", CXIMAGE_FORMAT_JPG, false, 40}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(image.Save(WindowsPath(c.name).c_str(), c.format));
    std::vector<uint8_t> file = Read(c.name);
    // Decodes from the bytes in memory, with the format stated rather than detected.
    CxImage back(file.data(), DWORD(file.size()), c.format);
    ASSERT_EQ(back.GetWidth(), DWORD(w));
    ASSERT_EQ(back.GetHeight(), DWORD(h));
    EXPECT_EQ(back.GetColorType() == COLORTYPE_ALPHA, c.keepsAlpha);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint8_t* p = &pixels[size_t(y * w + x) * 4];
        const Bgra got = PixelAt(back, x, y);
        EXPECT_NEAR(got.b, p[0], c.tolerance) << x << "," << y;
        EXPECT_NEAR(got.g, p[1], c.tolerance) << x << "," << y;
        EXPECT_NEAR(got.r, p[2], c.tolerance) << x << "," << y;
        // Alpha is compared exactly, even in the JPEG case where colours have a tolerance.
        EXPECT_EQ(got.a, c.keepsAlpha ? p[3] : 255) << x << "," << y;
      }
  }
}

TEST_F(ImageKitSave, CreateFromArrayFlipsOnRequestAndChecksItsArguments) {
  // Each 5-byte line holds 3 pixel bytes and then 2 padding bytes of 9, which must be skipped
  // rather than read as a pixel.
  std::vector<uint8_t> rows = {1, 2, 3, 9, 9, 4, 5, 6, 9, 9};  // 1 by 2, 24-bit, 5 bytes per line
  CxImage image;
  // With true, the first line given becomes the top row, so the pixel at y=1 from the bottom is 1,
  // 2, 3.
  ASSERT_TRUE(image.CreateFromArray(rows.data(), 1, 2, 24, 5, true));
  EXPECT_TRUE(PixelAt(image, 0, 1) == (Bgra{1, 2, 3, 255})) << "first row given is the top one";
  EXPECT_TRUE(PixelAt(image, 0, 0) == (Bgra{4, 5, 6, 255}));
  EXPECT_NE(image.GetColorType(), COLORTYPE_ALPHA);
  // Width 2 at 24 bits needs 6 bytes per line, more than the stride of 5, so creation fails and,
  // as checked next, leaves the image invalid.
  EXPECT_FALSE(image.CreateFromArray(rows.data(), 2, 2, 24, 5, false)) << "line shorter than the row";
  EXPECT_FALSE(image.IsValid());
  // 16 bits per pixel, null data and a zero width are each refused.
  EXPECT_FALSE(image.CreateFromArray(rows.data(), 1, 1, 16, 5, false));
  EXPECT_FALSE(image.CreateFromArray(nullptr, 1, 1, 32, 4, false));
  EXPECT_FALSE(image.CreateFromArray(rows.data(), 0, 1, 32, 4, false));
}

TEST_F(ImageKitSave, NothingIsWrittenForAnEmptyImageOrAnUnknownFormat) {
  CxImage empty;
  EXPECT_FALSE(empty.Save(WindowsPath("e.tga").c_str(), CXIMAGE_FORMAT_TGA));
  std::vector<uint8_t> pixels = Gradient(2, 2);
  CxImage image;
  ASSERT_TRUE(image.CreateFromArray(pixels.data(), 2, 2, 32, 8, false));
  EXPECT_FALSE(image.Save(WindowsPath("g.gif").c_str(), CXIMAGE_FORMAT_GIF));
  // The folder in this path does not exist, so opening the file fails.
  EXPECT_FALSE(image.Save(WindowsPath("missing\\folder.tga").c_str(), CXIMAGE_FORMAT_TGA));
  // An empty read confirms that the refused saves above created no file.
  EXPECT_TRUE(Read("e.tga").empty());
  EXPECT_TRUE(Read("g.gif").empty());
}

// Writes fail past a few bytes, as on a full disk, while the object lives.
class FileSizeLimit {
 public:
  // A write past the limit fails instead of ending the process.
  explicit FileSizeLimit(rlim_t bytes) : oldSignal_(signal(SIGXFSZ, SIG_IGN)) {
    // Keeps the old limits for the destructor. Only the soft limit is lowered, which needs no
    // privilege.
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit is restored before the signal's old handling comes back, so no write can hit the
  // 100-byte limit while SIGXFSZ would end the process.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldSignal_);
  }

 private:
  rlimit old_;
  sighandler_t oldSignal_;
};

TEST_F(ImageKitSave, AFailedWriteRemovesWhatItWrote) {
  // 64 by 64 pixels at 4 bytes each is 16384 bytes, far past the 100-byte limit, so every save
  // here fails partway through.
  std::vector<uint8_t> pixels = Gradient(64, 64);
  CxImage image;
  ASSERT_TRUE(image.CreateFromArray(pixels.data(), 64, 64, 32, 64 * 4, false));
  struct Case {
    const char* name;
    DWORD format;
    bool existed;  // an older file of that name goes too
  };
  for (const Case& c : {Case{"new.tga", CXIMAGE_FORMAT_TGA, false}, Case{"old.png", CXIMAGE_FORMAT_PNG, true}}) {
    SCOPED_TRACE(c.name);
    const std::string path = folder_ + "/" + c.name;
    // The older file is written before the limit applies, so the check below also shows that a
    // failed save removes a file that already existed.
    if (c.existed) std::ofstream(path) << "an older picture";
    bool saved;
    {
      FileSizeLimit limit(100);
      saved = image.Save(WindowsPath(c.name).c_str(), c.format);
    }
    EXPECT_FALSE(saved);
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

TEST_F(ImageKitSave, AFailedWriteToADeviceLeavesTheDevice) {
  const std::string device = folder_ + "/full";
  // Creating a character device needs privileges, so without them the test is skipped rather than
  // failed.
  if (mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 7)) != 0) GTEST_SKIP() << "making a device needs root";
  std::vector<uint8_t> pixels = Gradient(2, 2);
  CxImage image;
  ASSERT_TRUE(image.CreateFromArray(pixels.data(), 2, 2, 32, 8, false));
  EXPECT_FALSE(image.Save(WindowsPath("full").c_str(), CXIMAGE_FORMAT_TGA));
  struct stat status;
  ASSERT_EQ(stat(device.c_str(), &status), 0);
  // The node is still a character device after the failed save, so the save neither removed it nor
  // replaced it with a regular file.
  EXPECT_TRUE(S_ISCHR(status.st_mode));
}

}  // namespace
