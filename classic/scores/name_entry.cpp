// The classic name entry: the plaque goes into the background picture, only the row cursor blinks,
// letters come from the keyboard's typed-letter read, and Enter accepts at once. Nothing is
// submitted: the table reaches the settings file when the program ends.
#include "game/scores/name_entry.h"

#include "classic/input/input_mapping.h"
#include "classic/menus/classic_screens.h"
#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/core/key_edge.h"
#include "game/core/platform_ops.h"
#include "game/scores/name_entry_rules.h"
#include "game/scores/name_entry_steps.h"
#include "game/scores/score_table.h"
#include "game/states/game_state_machine.h"

const char* const NameEntryPrompts[3] = {
    "CONGRATULATIONS    Please enter your name, then ENTER",
    "FELICITATIONS    Veuillez saisir votre nom, puis ENTRER",
    "CONGRATULATIONS    Las FELICITACIONES satisfacen incorporan su nombre, entonces ENTRAR ",
};

namespace {

void ComposePlaque() { DrawNamePlaque(DataPath("gfx\\plaque.bmp"), BackgroundSurface); }

// One letter per press: the alphabetically first of those down.
void TypeLetter(char* name) {
  const int letter = ReadTypedLetter();
  if (KeyEdge(letter != 0, LetterLatch)) TypeLetterIntoName(name, letter);
}

}  // namespace

void EnterNameEntry() {
  if (!TakeNameEntryRow()) return;
  ComposeScreenPicture("gfx\\pres.bmp");
  StartNameEntryState();
}

void UpdateNameEntry(uint32_t input) {
  DrawNameEntryTable(ComposePlaque);
  ScoreEntry& row = ScoreTable[NameEntryRow];
  TypeLetter(row.name);
  UpdateNameBackspace(input, row.name);
  if ((input & InputEnter) == 0) return;
  if (row.name[0] == '\0') SetScoreName(row, "?");
  ReturnToTitle();
}
