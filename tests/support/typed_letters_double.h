// The tests' ScanTypedLetters: it reports the letter keys a test holds down.
#pragma once

#include <string>

// Letters ('A'..'Z') held down from now on; "" releases them all.
void HoldLetters(const std::string& letters);
