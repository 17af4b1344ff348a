// The settings steps both layouts share: recognition, restore, defaults and the scrambled write.
#include "game/files/settings_file_steps.h"

#include <cstring>

#include "game/core/game_globals.h"
#include "game/core/platform_ops.h"
#include "game/files/settings_file.h"
#include "game/files/disk/whole_file.h"

bool ReadPlainSettingsMagic(TextScanner& scanner) {
  char word[256];
  return scanner.ReadWord(word, sizeof word) && std::strcmp(word, "QV") == 0;
}

void WriteDefaultSettings() {
  ReplaceWholeFile(DataPath(SettingsFileName), DefaultSettingsText, std::strlen(DefaultSettingsText));
}

size_t ReadSettingsText(unsigned char* text, bool (*isPlainLayout)(const unsigned char* text, size_t size)) {
  const char* path = DataPath(SettingsFileName);
  size_t size = 0;
  bool usable = false;
  // A missing file, or one longer than SettingsFileCapacity (TooLong), stays unusable and is
  // replaced by the defaults below.
  if (ReadWholeFile(path, text, SettingsFileCapacity, size) == WholeFileRead::Ok) {
    // ScrambleSettingsFile makes the disk file plain, and the same ScrambleSettingsBytes that
    // scrambles on save makes the in-memory copy plain.
    if (StartsWithScrambledMagic(text, size)) {
      ScrambleSettingsFile(path);
      ScrambleSettingsBytes(text, size);
      usable = true;
    } else {
      usable = isPlainLayout(text, size);
    }
  }
  if (!usable) {
    WriteDefaultSettings();
    // The size comes from the default text itself, so the reader parses exactly that text even
    // when the write above failed.
    size = std::strlen(DefaultSettingsText);
    std::memcpy(text, DefaultSettingsText, size);
  }
  return size;
}

void KeepFirstStagesOpen() {
  for (NumberSetting& progress : EpisodeProgress) {
    // A stored 0 or -3 becomes 1; higher progress stays as it is.
    if (progress < 1) progress = 1;
  }
}

void StoreSettingsText(char* text, size_t length) {
  unsigned char* bytes = reinterpret_cast<unsigned char*>(text);
  // The caller's buffer is scrambled in place, so it no longer holds plain text afterwards.
  ScrambleSettingsBytes(bytes, length);
  ReplaceWholeFile(DataPath(SettingsFileName), bytes, length);
}
