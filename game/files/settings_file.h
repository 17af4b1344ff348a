// The main edition's settings file "mosk/quarvel.cfg": one value per line, plain while the program runs
// and scrambled at rest. The classic edition links its own routines for its longer layout.
#pragma once

extern const char* const SettingsFileName;  // relative to the program's folder
extern const char* const DefaultSettingsText;

// Writes the default file, plain.
void WriteDefaultSettings();

// Leaves a plain file in this layout on disk and reads it into the settings fields. A stored file is
// restored; a plain one that a killed run left behind is read as it stands; anything else is replaced
// by the defaults. Every field ends with a usable value, at least stage 1 unlocked per episode.
void LoadSettings();

// Writes the fields and scrambles the file in one replacement, so the previous file stays whole when
// the write fails.
void SaveSettings();
