// Blink, letter and Backspace rules of the name entry.
#include "game/scores/name_entry_rules.h"

#include <cstring>

#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/core/key_edge.h"

int NameEntryRow = 0;
float NameEntryBlinkTimer = 0.0f;
bool LetterLatch = false;
bool BackspaceLatch = false;

// Timer at 1900: 1900 % 1200 = 700, which is above 600, so the plaque shows. At 1800 the remainder
// is 600, so it is hidden.
bool StepNameEntryBlink() {
  NameEntryBlinkTimer -= FrameTime;
  if (NameEntryBlinkTimer <= 0.0f) NameEntryBlinkTimer = NameEntryBlinkRestart;
  return static_cast<int>(NameEntryBlinkTimer) % 1200 > 600;
}

void TypeLetterIntoName(char* name, int letter) {
  // "?" is cleared only when it is the whole name, so the first typed letter replaces it.
  if (std::strcmp(name, "?") == 0) name[0] = '\0';
  size_t length = std::strlen(name);
  // Once the name has 8 characters, further letters are ignored. The writes reach index 8 at most,
  // which is inside a 12-byte name.
  if (length >= TypedNameLength) return;
  name[length] = static_cast<char>(letter);
  name[length + 1] = '\0';
}

void UpdateNameBackspace(uint32_t input, char* name) {
  // KeyEdge with the latch lets one press remove one character, however long the key is held.
  if (!KeyEdge((input & InputBackspace) != 0, BackspaceLatch)) return;
  size_t length = std::strlen(name);
  if (length > 0) name[length - 1] = '\0';
}

void ResetNameEntryRules() {
  NameEntryRow = 0;
  NameEntryBlinkTimer = 0.0f;
  LetterLatch = BackspaceLatch = false;
}
