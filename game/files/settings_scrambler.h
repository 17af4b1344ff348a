// The settings file's stored form: every byte goes through one self-inverse map, so the same routine
// scrambles and restores. Both editions share it, and with it the recognition of a stored file.
#pragma once

#include <cstddef>

// The map is an exclusive or with this key. With its top bit set, every plain character maps to a byte
// above 127: never white space, NUL or end-of-file mark, so a stored file is one unbroken token.
inline constexpr unsigned char SettingsScrambleKey = 0xA5;

inline constexpr unsigned char ScrambleSettingsByte(unsigned char byte) {
  return static_cast<unsigned char>(byte ^ SettingsScrambleKey);
}

// What the scrambler makes of the magic "QV": a stored file begins with these two bytes.
inline constexpr unsigned char ScrambledSettingsMagic[2] = {ScrambleSettingsByte('Q'),
                                                            ScrambleSettingsByte('V')};

// Most bytes the scrambler holds; a longer file is not a settings file and is left alone.
inline constexpr size_t SettingsFileCapacity = 6000;

void ScrambleSettingsBytes(unsigned char* bytes, size_t count);

// Scrambles or restores the whole file in place (crash-safe). A missing file, or one longer than
// SettingsFileCapacity, is left unchanged.
void ScrambleSettingsFile(const char* path);

// True when the text's first white-space-delimited token begins with ScrambledSettingsMagic.
bool StartsWithScrambledMagic(const unsigned char* text, size_t size);
