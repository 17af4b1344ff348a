// The steps that every settings layout shares around its own fields: recognising and restoring the
// stored file, falling back to the defaults, and the scrambled write. Each layout's file defines
// SettingsFileName and DefaultSettingsText (settings_file.h) and reads and writes its own fields.
#pragma once

#include <cstddef>

#include "game/core/game_globals.h"
#include "game/files/settings_file_fields.h"
#include "game/files/settings_scrambler.h"
#include "game/files/text_scanner.h"

// Reads the plain magic "QV" as the first word; true when it is there.
bool ReadPlainSettingsMagic(TextScanner& scanner);

// Fills text (SettingsFileCapacity + 1 bytes) with the plain settings and returns their size. A stored
// file is restored on disk and read from memory, so a read-only file still gives its values; a plain
// file that isPlainLayout accepts (one a killed run left behind) is read as it stands; anything else is
// replaced by the defaults, which text then holds even when the file cannot be made.
size_t ReadSettingsText(unsigned char* text, bool (*isPlainLayout)(const unsigned char* text, size_t size));

// A damaged file must not lock an episode: its first stage is always open.
void KeepFirstStagesOpen();

// Scrambles the plain text in place and writes it in one replacement, so a failed write leaves the
// previous file whole.
void StoreSettingsText(char* text, size_t length);

// The fields from HelpTextsOn on, which both layouts keep in this order after their first lines;
// reader.Number reads one number into a field at that field's width.
template <typename Reader>
void ReadTrailingSettings(Reader& reader) {
  reader.Number(HelpTextsOn);
  reader.Number(Difficulty);
  reader.Number(EffectsVolume);
  reader.Number(MusicVolume);
  reader.Number(FullScreenSetting);
  reader.Number(LastStage);
  reader.Number(LastEpisode);
  reader.Number(SoftwareSyncSetting);
}
