// Reading and writing the main edition's settings layout.
#include "game/files/settings_file.h"

#include <cstdint>
#include <cstdio>

#include "game/core/game_globals.h"
#include "game/files/settings_file_fields.h"
#include "game/files/settings_file_steps.h"
#include "game/files/text_scanner.h"

const char* const SettingsFileName = "mosk/quarvel.cfg";
const char* const DefaultSettingsText = "QV\n0\n1\n1\n1\n1\n1\n1\n1\n50\n50\n1\n-1\n-1\n@";

namespace {

constexpr int NumberLines = 14;  // lines 2 to 15

// Reads the number lines in file order; the first one that is no number stops every later read, so
// that field and all after it keep their values. Each number goes into its field at its width.
class SettingsReader {
 public:
  SettingsReader(const unsigned char* text, size_t size)
      : scanner_(reinterpret_cast<const char*>(text), size) {
    char magic[256];
    scanner_.ReadWord(magic, sizeof magic);
  }
  // A byte field takes the number's low byte.
  template <typename Field>
  void Number(Field& field) {
    if (int32_t value; Next(value)) field = static_cast<Field>(value);
  }

 private:
  bool Next(int32_t& value) {
    failed_ = failed_ || !scanner_.ReadInt(value);
    return !failed_;
  }
  TextScanner scanner_;
  bool failed_ = false;
};

void ReadFields(SettingsReader& reader) {
  reader.Number(Language);
  for (NumberSetting& progress : EpisodeProgress) reader.Number(progress);
  ReadTrailingSettings(reader);
}

// A file left plain by a run that was killed: the plain magic, then the main layout's number lines
// (the last may still be the default file's "@"). Reading it keeps the player's progress.
bool IsPlainMainLayout(const unsigned char* text, size_t size) {
  TextScanner scanner(reinterpret_cast<const char*>(text), size);
  if (!ReadPlainSettingsMagic(scanner)) return false;
  for (int line = 0; line < NumberLines - 1; ++line) {
    int32_t value;
    if (!scanner.ReadInt(value)) return false;
  }
  return true;
}

}  // namespace

void LoadSettings() {
  unsigned char text[SettingsFileCapacity + 1] = {};
  const size_t size = ReadSettingsText(text, IsPlainMainLayout);
  SettingsReader reader(text, size);
  ReadFields(reader);
  KeepFirstStagesOpen();
}

void SaveSettings() {
  char text[512];
  int length = std::snprintf(
      text, sizeof text, "QV\n%d\n%d\n%d\n%d\n%d\n%d\n%d\n%d\n%d\n%d\n%d\n%d\n%d\n%d\n", Language,
      EpisodeProgress[0], EpisodeProgress[1], EpisodeProgress[2], EpisodeProgress[3],
      EpisodeProgress[4], static_cast<int>(HelpTextsOn), Difficulty, EffectsVolume, MusicVolume,
      static_cast<int>(FullScreenSetting), LastStage, LastEpisode,
      static_cast<int>(SoftwareSyncSetting));
  if (length <= 0 || length >= static_cast<int>(sizeof text)) return;
  StoreSettingsText(text, static_cast<size_t>(length));
}
