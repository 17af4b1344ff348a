// The whole classic program, started from a copy of the program folder on a desktop of its own: the
// launcher answered with Enter leads to the title screen, whose picture and title art stand where
// they belong in what the screen shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  const uint8_t* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

// The next header field, past white space and "#" comment lines.
std::istream& Field(std::istream& in, std::string& field) {
  while (in >> field && field[0] == '#') in.ignore(1 << 20, '\n');
  return in;
}

// A binary PPM ("P6", maximum 255) as ImageMagick writes it.
Picture ReadPpm(const fs::path& path) {
  Picture picture;
  std::ifstream in(path, std::ios::binary);
  std::string magic, width, height, maximum;
  Field(Field(Field(Field(in, magic), width), height), maximum);
  in.get();
  picture.width = std::atoi(width.c_str());
  picture.height = std::atoi(height.c_str());
  if (!in || magic != "P6" || maximum != "255" || picture.width <= 0 || picture.height <= 0) return {};
  picture.rgb.resize(static_cast<size_t>(picture.width) * picture.height * 3);
  in.read(reinterpret_cast<char*>(picture.rgb.data()), static_cast<std::streamsize>(picture.rgb.size()));
  return in ? picture : Picture{};
}

Picture ConvertToPpm(const fs::path& source, const fs::path& target) {
  const std::string command = "convert '" + source.string() + "' 'ppm:" + target.string() + "'";
  return std::system(command.c_str()) == 0 ? ReadPpm(target) : Picture{};
}

// The 16-bit display keeps 5 or 6 bits of each channel.
bool Alike(const uint8_t* a, const uint8_t* b) {
  for (int c = 0; c < 3; ++c)
    if (std::abs(a[c] - b[c]) > 8) return false;
  return true;
}

class ClassicProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quarvel_classic_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    const fs::path game = QUARVEL_TEST_GAME_DIR;
    fs::copy_file(game / "quarvel", folder / "quarvel");
    for (const char* part : {"gfx", "mosk", "sfx", "music", "help"})
      fs::copy(game / part, folder / part, fs::copy_options::recursive);
    fs::remove(folder / "mosk" / "quarvel.cfg");  // a run's settings; the program writes the defaults
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path folder;
};

TEST_F(ClassicProgramTest, LauncherAnsweredWithEnterShowsTheTitleScreen) {
  const std::string command = std::string(QUARVEL_CLASSIC_RUN_SCRIPT) + " '" + folder.string() + "' '" +
                              (folder / "screen.ppm").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << "no game window after the launcher";
  const Picture screen = ReadPpm(folder / "screen.ppm");
  const Picture title = ConvertToPpm(folder / "gfx" / "pres.bmp", folder / "pres.ppm");
  const Picture sprites = ConvertToPpm(folder / "gfx" / "sprites.bmp", folder / "sprites.ppm");
  ASSERT_EQ(screen.width, 800);
  ASSERT_EQ(screen.height, 600);
  ASSERT_EQ(title.width, 800);
  ASSERT_GT(sprites.width, 200);

  // Above the score table and the menu only the title picture shows.
  int unlike = 0;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 800; ++x) unlike += !Alike(screen.At(x, y), title.At(x, y));
  EXPECT_EQ(unlike, 0) << "pixels of the title picture's top that differ";

  // The title art (source 1, 74, 200 x 108) keyed at (455, 260); the menu cursor stays left of x 470.
  int drawn = 0, misplaced = 0;
  for (int y = 0; y < 108; ++y) {
    for (int x = 15; x < 200; ++x) {
      const uint8_t* art = sprites.At(1 + x, 74 + y);
      if (art[0] == 0 && art[1] == 0 && art[2] == 255) continue;
      ++drawn;
      misplaced += !Alike(screen.At(455 + x, 260 + y), art);
    }
  }
  EXPECT_GT(drawn, 1000);
  EXPECT_EQ(misplaced, 0) << "of " << drawn << " title-art pixels";
}

}  // namespace
