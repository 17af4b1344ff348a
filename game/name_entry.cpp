// Entering the main edition's name entry and its per-frame handling; the classic edition, which
// composes the screen once and submits nothing, links its own.
#include "name_entry.h"

#include <cstring>

#include "curtain.h"
#include "font_text.h"
#include "game_globals.h"
#include "input_flags.h"
#include "menu_screens.h"
#include "menu_state.h"
#include "name_entry_rules.h"
#include "object_list.h"
#include "online_scores.h"
#include "online_scores_waiting.h"
#include "score_table.h"
#include "sound_table.h"
#include "sprite_regions.h"
#include "typed_letters.h"

// Indexed by Language. UpdateNameEntry draws a prompt only for Language 0 to 2, so any other value
// shows no prompt.
const char* const NameEntryPrompts[3] = {
    "CONGRATULATIONS  !!     Please enter your name then ENTER",
    "FELICITATIONS    Veuillez saisir votre nom puis ENTRER",
    "CONGRATULATIONS    Las FELICITACIONES satisfacen incorporan su nombre entonces ENTRAR ",
};

namespace {

constexpr int PlaqueWidth = 310;
constexpr int PlaqueHeight = 158;

void DrawPlaque() {
  // The plaque is loaded, drawn at (100, 250) and released on each frame it shows, so no handle
  // outlives the call.
  PictureHandle plaque = LoadPicture(nullptr, DataPath("plaque.bmp"), PlaqueWidth, PlaqueHeight);
  DrawPicture(plaque, BackBufferSurface, 0, 0, 100, 250, PlaqueWidth, PlaqueHeight, false);
  DeletePicture(plaque);
}

void TypeLetters(char* name) {
  // Letters are taken once per press. The latch is set on the first frame a letter is scanned and
  // cleared only on a frame with none, so a held key types once.
  if (!ScanTypedLetters()) {
    LetterLatch = false;
    return;
  }
  if (LetterLatch) return;
  LetterLatch = true;
  for (int letter : TypedLetters) {
    if (letter != 0) TypeLetterIntoName(name, letter);
  }
}

// Enter (held or not): a typed name is submitted and the title screen returns.
void AcceptName(ScoreEntry& row) {
  // An empty name becomes "?", which the next test rejects, so Enter with nothing typed leaves the
  // screen open.
  if (row.name[0] == '\0') SetScoreName(row, "?");
  if (row.name[0] == '?') return;  // a name must be typed
  ShowSubmittingScore();
  ShowFrame();
  SubmitOnlineScore(row.name, row.score);
  ResetMusicTrack();
  StartMusicTrack();
  EnterMainMenu();
}

}  // namespace

void EnterNameEntry() {
  // A negative row means the score got no place in the table. The screen is then not entered and
  // GameState stays as it was.
  int row = InsertScore(Score);
  if (row < 0) return;
  NameEntryRow = row;
  DeletePicture(EpisodeBackgroundSurface);
  EpisodeBackgroundSurface = LoadPicture(nullptr, "pres.bmp", ScreenWidth, ScreenHeight);
  FreeAllObjects();
  NameEntryBlinkTimer = 0.0f;
  EnterLatch = false;
  GameState = StateNameEntry;
}

void UpdateNameEntry(uint32_t input) {
  DrawScreenPicture();
  if (StepNameEntryBlink()) {
    DrawPlaque();
    DrawScoreTable(-1);
    DrawSpriteRegion(RegionSpiral, 145, 273 + 16 * NameEntryRow);
  } else {
    DrawScoreTable(-1);
  }
  if (Language >= 0 && Language < 3) DrawFontString(240, 100, NameEntryPrompts[Language]);

  ScoreEntry& row = ScoreTable[NameEntryRow];
  TypeLetters(row.name);
  UpdateNameBackspace(input, row.name);
  // On the frame Enter is held, the curtain is not updated.
  if (input & InputEnter) {
    AcceptName(row);
  } else {
    UpdateCurtain();
  }
}
