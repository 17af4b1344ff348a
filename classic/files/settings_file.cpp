// The classic settings layout: the main edition's lines with the seven best scores between the
// progress and the other settings. Same file, scrambler and recognition as the main edition.
#include <cstdint>
#include <cstdio>

#include "game/core/game_globals.h"
#include "game/files/settings_file.h"
#include "game/files/settings_file_fields.h"
#include "game/files/settings_file_steps.h"
#include "game/files/text_scanner.h"
#include "game/scores/score_table.h"

const char* const SettingsFileName = "mosk\\quarvel.cfg";
const char* const DefaultSettingsText =
    "QV\n0\n1\n1\n1\n1\n1\n"
    "RAVOQ 100000\nRAVOQ 80000\nRAVOQ 50000\nRAVOQ 10000\nRAVOQ 5000\nRAVOQ 2000\nRAVOQ 1000\n"
    "1\n1\n50\n50\n1\n-1\n-1\n@";

namespace {

// Each read starts where the last one stopped: a number that cannot be read consumes nothing, so the
// later numbers fail at the same place and a later score line's name takes that text.
class ClassicSettingsReader {
 public:
  ClassicSettingsReader(const unsigned char* text, size_t size)
      : scanner_(reinterpret_cast<const char*>(text), size) {
    char magic[256];
    scanner_.ReadWord(magic, sizeof magic);
  }
  // A 16-bit field takes the low 16 bits of the number, with their sign.
  template <typename Field>
  void Number(Field& field) {
    if (int32_t value; scanner_.ReadInt(value)) field = static_cast<Field>(value);
  }
  // "%s %d": the name, and only when there was one, the score.
  void Row(ScoreEntry& row) {
    char name[ScoreNameSize];
    if (!scanner_.ReadWord(name, sizeof name)) return;
    SetScoreName(row, name);
    if (int32_t score; scanner_.ReadInt(score)) row.score = score;
  }

 private:
  TextScanner scanner_;
};

void ReadFields(const unsigned char* text, size_t size) {
  ClassicSettingsReader reader(text, size);
  reader.Number(Language);
  for (NumberSetting& progress : EpisodeProgress) reader.Number(progress);
  for (ScoreEntry& row : ScoreTable) reader.Row(row);
  ReadTrailingSettings(reader);
}

// A file left plain by a run that was killed: the plain magic, the progress numbers, seven score
// rows and the other settings (the last may still be the default file's "@"). Reading it keeps the
// player's progress and scores.
bool IsPlainClassicLayout(const unsigned char* text, size_t size) {
  TextScanner scanner(reinterpret_cast<const char*>(text), size);
  char word[256];
  int32_t value;
  if (!ReadPlainSettingsMagic(scanner)) return false;
  for (int line = 0; line < 6; ++line) {
    if (!scanner.ReadInt(value)) return false;
  }
  for (int row = 0; row < ScoreRowCount; ++row) {
    if (!scanner.ReadWord(word, sizeof word) || !scanner.ReadInt(value)) return false;
  }
  for (int line = 0; line < 7; ++line) {
    if (!scanner.ReadInt(value)) return false;
  }
  return true;
}

// An empty name would be written as nothing and shift every later field at the next start.
const char* StoredName(const ScoreEntry& row) { return row.name[0] != '\0' ? row.name : "?"; }

}  // namespace

void LoadSettings() {
  unsigned char text[SettingsFileCapacity + 1] = {};
  const size_t size = ReadSettingsText(text, IsPlainClassicLayout);
  ReadFields(text, size);
  KeepFirstStagesOpen();
}

void SaveSettings() {
  char text[1024];
  size_t length = 0;
  auto append = [&](const char* format, auto... values) {
    if (length >= sizeof text) return;
    int written = std::snprintf(text + length, sizeof text - length, format, values...);
    length = written < 0 ? sizeof text : length + static_cast<size_t>(written);
  };
  append("QV\n%d\n", Language);
  for (int progress : EpisodeProgress) append("%d\n", progress);
  for (const ScoreEntry& row : ScoreTable) append("%s %d\n", StoredName(row), row.score);
  append("%d\n%d\n%d\n%d\n", HelpTextsOn, Difficulty, EffectsVolume, MusicVolume);
  append("%d\n%d\n%d\n%d\n", FullScreenSetting, LastStage, LastEpisode, SoftwareSyncSetting);
  if (length >= sizeof text) return;
  StoreSettingsText(text, length);
}
