// The settings scrambler and the stored-file recognition.
#include "game/files/settings_scrambler.h"

#include "game/files/text_scanner.h"
#include "game/files/disk/whole_file.h"

void ScrambleSettingsBytes(unsigned char* bytes, size_t count) {
  for (size_t i = 0; i < count; ++i) bytes[i] = ScrambleSettingsByte(bytes[i]);
}

void ScrambleSettingsFile(const char* path) {
  unsigned char bytes[SettingsFileCapacity] = {};
  size_t size = 0;
  // Rewriting only the first 6000 bytes of a longer file would cut it: leave such a file alone.
  if (ReadWholeFile(path, bytes, sizeof bytes, size) != WholeFileRead::Ok) return;
  ScrambleSettingsBytes(bytes, size);
  ReplaceWholeFile(path, bytes, size);
}

bool StartsWithScrambledMagic(const unsigned char* text, size_t size) {
  char token[256];
  TextScanner scanner(reinterpret_cast<const char*>(text), size);
  if (!scanner.ReadWord(token, sizeof token)) return false;
  return static_cast<unsigned char>(token[0]) == ScrambledSettingsMagic[0] &&
         static_cast<unsigned char>(token[1]) == ScrambledSettingsMagic[1];
}
