// ScanTypedLetters over a set of held letters that the test sets, scanned in alphabetical order as an
// edition's keyboard scan does.
#include "tests/support/typed_letters_double.h"

#include "game/core/typed_letters.h"

namespace {
std::string heldLetters;
}

void HoldLetters(const std::string& letters) { heldLetters = letters; }

bool ScanTypedLetters() {
  ClearTypedLetters();
  bool any = false;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (heldLetters.find(letter) == std::string::npos) continue;
    any = true;
    PushTypedLetter(letter);
  }
  return any;
}
