// The submit message's check character.
#include "score_codec.h"

char MessageCheckChar(const char* plain, size_t length) {
  int sum = 0;
  for (size_t i = 0; i < length; ++i) sum += static_cast<signed char>(plain[i]);
  // The double modulo keeps a negative sum in 0..25. For a sum of -3, -3 % 26 is -3, and adding 26
  // gives 23.
  int folded = ((sum % MessageCheckWindow) + MessageCheckWindow) % MessageCheckWindow;
  return static_cast<char>(MessageCheckFirst + folded);
}
