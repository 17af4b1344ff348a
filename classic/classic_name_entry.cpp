// The classic name entry: the plaque goes into the background picture, only the row cursor blinks,
// letters come from the keyboard's typed-letter read, and Enter accepts at once. Nothing is
// submitted: the table reaches the settings file when the program ends.
#include "name_entry.h"

#include "classic_screens.h"
#include "dinput_keyboard.h"
#include "font_text.h"
#include "game_globals.h"
#include "game_objects.h"
#include "input_flags.h"
#include "menu_screens.h"
#include "menu_state.h"
#include "name_entry_rules.h"
#include "platform_ops.h"
#include "score_table.h"
#include "sound_table.h"
#include "sprite_regions.h"

const char* const NameEntryPrompts[3] = {
    "CONGRATULATIONS    Please enter your name, then ENTER",
    "FELICITATIONS    Veuillez saisir votre nom, puis ENTRER",
    "CONGRATULATIONS    Las FELICITACIONES satisfacen incorporan su nombre, entonces ENTRAR ",
};

namespace {

constexpr int PlaqueWidth = 310;
constexpr int PlaqueHeight = 158;

void ComposePlaque() {
  PictureHandle plaque = LoadPicture(nullptr, DataPath("gfx\\plaque.bmp"), PlaqueWidth, PlaqueHeight);
  DrawPicture(plaque, BackgroundSurface, 0, 0, 100, 250, PlaqueWidth, PlaqueHeight, false);
  DeletePicture(plaque);
}

// One letter per press: the alphabetically first of those down.
void TypeLetter(char* name) {
  const int letter = ReadTypedLetter();
  if (letter == 0) {
    LetterLatch = false;
  } else if (!LetterLatch) {
    LetterLatch = true;
    TypeLetterIntoName(name, letter);
  }
}

}  // namespace

void EnterNameEntry() {
  const int row = InsertScore(Score);
  if (row < 0) return;
  NameEntryRow = row;
  ComposeScreenPicture("gfx\\pres.bmp");
  FreeAllObjects();
  NameEntryBlinkTimer = 0.0f;
  EnterLatch = false;
  GameState = StateNameEntry;
}

void UpdateNameEntry(uint32_t input) {
  if (StepNameEntryBlink()) {
    ComposePlaque();
    DrawScoreTable(-1);
    DrawSpriteRegion(RegionSpiral, 145, 273 + 16 * NameEntryRow);
  } else {
    DrawScoreTable(-1);
  }
  if (Language >= 0 && Language < 3) DrawFontString(240, 100, NameEntryPrompts[Language]);
  ScoreEntry& row = ScoreTable[NameEntryRow];
  TypeLetter(row.name);
  UpdateNameBackspace(input, row.name);
  if ((input & InputEnter) == 0) return;
  if (row.name[0] == '\0') SetScoreName(row, "?");
  ResetMusicTrack();
  StartMusicTrack();
  EnterMainMenu();
}
