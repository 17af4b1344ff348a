// Entering the main edition's name entry and its per-frame handling; the classic edition, which
// composes the screen once and submits nothing, links its own.
#include "scores/name_entry.h"

#include "core/game_globals.h"
#include "core/input_flags.h"
#include "core/key_edge.h"
#include "core/typed_letters.h"
#include "menus/menu_screens.h"
#include "online/online_scores.h"
#include "online/online_scores_waiting.h"
#include "scores/name_entry_rules.h"
#include "scores/name_entry_steps.h"
#include "scores/score_table.h"
#include "states/game_state_machine.h"
#include "transitions/curtain.h"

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
