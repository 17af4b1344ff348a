// ScanTypedLetters of the main edition: the letter keys down now, A first, at most four kept.
#include "engine/input/user_input.h"
#include "game/core/main_edition_ops.h"
#include "game/core/typed_letters.h"

bool ScanTypedLetters() {
  ClearTypedLetters();
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (KUserInput::IsKeyDown(LetterKey(letter))) PushTypedLetter(letter);
  }
  return TypedLetters[0] != 0;
}
