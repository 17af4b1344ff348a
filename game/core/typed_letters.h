// The letter keys found down in one frame, for the name entry: up to four, in alphabetical order.
#pragma once

#include "game/core/main_edition_ops.h"  // ScanTypedLetters, which the main edition supplies

inline constexpr int TypedLetterSlots = 4;

// Letter codes 'A'..'Z' in the order found; 0 is a free slot and every free slot follows the used ones.
extern int TypedLetters[TypedLetterSlots];

void ClearTypedLetters();

// Stores the code in the first free slot; false, storing nothing, when all four are used.
bool PushTypedLetter(int letter);

