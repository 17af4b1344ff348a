// ScanTypedLetters of the main edition: the letter keys down now, A first, at most four kept.
#include "core/typed_letters.h"
#include "input/user_input.h"

namespace {
constexpr KeyCode FirstLetterKey = 25;  // A; Z is 50
constexpr int LetterCount = 26;
}  // namespace

bool ScanTypedLetters() {
  ClearTypedLetters();
  for (int offset = 0; offset < LetterCount; ++offset) {
    if (KUserInput::IsKeyDown(FirstLetterKey + offset)) PushTypedLetter('A' + offset);
  }
  return TypedLetters[0] != 0;
}
