// The typed-letter slots that an edition's ScanTypedLetters fills.
#include "game/core/typed_letters.h"

int TypedLetters[TypedLetterSlots] = {};

void ClearTypedLetters() {
  for (int& slot : TypedLetters) slot = 0;
}

bool PushTypedLetter(int letter) {
  for (int& slot : TypedLetters) {
    if (slot == 0) {
      slot = letter;
      return true;
    }
  }
  return false;
}
