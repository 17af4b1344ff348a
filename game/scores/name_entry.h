// The main edition's name entry: a new best score takes its row in the table and the player types a
// name for it, which is then submitted online and saved.
#pragma once

#include <cstdint>

extern const char* const NameEntryPrompts[3];  // by Language

// Inserts Score into the table and enters StateNameEntry. Called only when Score is above row 6's.
void EnterNameEntry();

// One frame of StateNameEntry with the frame's input word.
void UpdateNameEntry(uint32_t input);
