// ScanTypedLetters of the main edition: the letter keys down now, A first, at most four kept.
#include "core/typed_letters.h"
#include "input/user_input.h"

bool ScanTypedLetters() {
  ClearTypedLetters();
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (KUserInput::IsKeyDown(LetterKey(letter))) PushTypedLetter(letter);
  }
  return TypedLetters[0] != 0;
}
