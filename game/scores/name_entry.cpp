// Entering the main edition's name entry and its per-frame handling; the classic edition, which
// composes the screen once and submits nothing, links its own.
#include "game/scores/name_entry.h"

#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/core/key_edge.h"
#include "game/core/typed_letters.h"
#include "game/menus/menu_screens.h"
#include "game/online/online_scores.h"
#include "game/online/online_scores_waiting.h"
#include "game/scores/name_entry_rules.h"
#include "game/scores/name_entry_steps.h"
#include "game/scores/score_table.h"
#include "game/states/game_state_machine.h"
#include "game/transitions/curtain.h"

const char* const NameEntryPrompts[3] = {
    "CONGRATULATIONS  !!     Please enter your name then ENTER",
    "FELICITATIONS    Veuillez saisir votre nom puis ENTRER",
    "CONGRATULATIONS    Las FELICITACIONES satisfacen incorporan su nombre entonces ENTRAR ",
};

namespace {

void DrawPlaque() { DrawNamePlaque(DataPath("plaque.bmp"), BackBufferSurface); }

void TypeLetters(char* name) {
  if (!KeyEdge(ScanTypedLetters(), LetterLatch)) return;
  for (int letter : TypedLetters) {
    if (letter != 0) TypeLetterIntoName(name, letter);
  }
}

// Enter (held or not): a typed name is submitted and the title screen returns.
void AcceptName(ScoreEntry& row) {
  if (row.name[0] == '\0') SetScoreName(row, "?");
  if (row.name[0] == '?') return;  // a name must be typed
  ShowSubmittingScore();
  ShowFrame();
  SubmitOnlineScore(row.name, row.score);
  ReturnToTitle();
}

}  // namespace

void EnterNameEntry() {
  if (!TakeNameEntryRow()) return;
  DeletePicture(EpisodeBackgroundSurface);
  EpisodeBackgroundSurface = LoadPicture(nullptr, "pres.bmp", ScreenWidth, ScreenHeight);
  StartNameEntryState();
}

void UpdateNameEntry(uint32_t input) {
  DrawScreenPicture();
  DrawNameEntryTable(DrawPlaque);

  ScoreEntry& row = ScoreTable[NameEntryRow];
  TypeLetters(row.name);
  UpdateNameBackspace(input, row.name);
  if (input & InputEnter) {
    AcceptName(row);
  } else {
    UpdateCurtain();
  }
}
