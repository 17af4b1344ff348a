// The steps that both editions' name entry share: taking the new best score's row, entering the state,
// the plaque and the blinking table with its prompt. Each edition keeps its own picture, letter reading
// and Enter.
#pragma once

#include "game/core/platform_ops.h"

// Inserts Score into the table and names its row the one being entered; false when it earns none.
bool TakeNameEntryRow();

// Frees the objects, restarts the blink and enters StateNameEntry with Enter to be seen up first.
void StartNameEntryState();

// The 310 x 158 plaque picture name drawn opaque at (100, 250) of target.
void DrawNamePlaque(const char* name, PictureHandle target);

// One frame's blink: the plaque (drawn by drawPlaque), the table and the row cursor while it shows, the
// table alone otherwise; then the prompt of NameEntryPrompts in the current language.
void DrawNameEntryTable(void (*drawPlaque)());
