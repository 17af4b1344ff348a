// The name-entry steps both editions share.
#include "game/scores/name_entry_steps.h"

#include "game/core/game_globals.h"
#include "game/drawing/font_text.h"
#include "game/drawing/sprite_regions.h"
#include "game/menus/menu_state.h"
#include "game/objects/object_list.h"
#include "game/scores/name_entry.h"
#include "game/scores/name_entry_rules.h"
#include "game/scores/score_table.h"

namespace {
constexpr int PlaqueWidth = 310;
constexpr int PlaqueHeight = 158;
}  // namespace

// InsertScore returns -1 when the score earns no row. NameEntryRow then keeps its old value and
// the caller changes no state.
bool TakeNameEntryRow() {
  const int row = InsertScore(Score);
  if (row < 0) return false;
  NameEntryRow = row;
  return true;
}

void StartNameEntryState() {
  FreeAllObjects();
  // From 0 the first StepNameEntryBlink drops below zero and restarts at 30000. 30000 % 1200 is 0,
  // so the first frame shows the table alone.
  NameEntryBlinkTimer = 0.0f;
  EnterLatch = false;
  GameState = StateNameEntry;
}

void DrawNamePlaque(const char* name, PictureHandle target) {
  // The picture is loaded, drawn and freed on each call, so nothing stays loaded between frames.
  PictureHandle plaque = LoadPicture(nullptr, name, PlaqueWidth, PlaqueHeight);
  DrawPicture(plaque, target, 0, 0, 100, 250, PlaqueWidth, PlaqueHeight, false);
  DeletePicture(plaque);
}

void DrawNameEntryTable(void (*drawPlaque)()) {
  if (StepNameEntryBlink()) {
    drawPlaque();
    DrawScoreTable(-1);
    // Row r's cursor goes at 273 + 16 * r, four pixels above DrawScoreTable's 277 + 16 * r.
    // Example: row 2 gives 305.
    DrawSpriteRegion(RegionSpiral, 145, 273 + 16 * NameEntryRow);
  } else {
    DrawScoreTable(-1);
  }
  // A Language outside 0..2 draws no prompt instead of indexing past the three entries.
  if (Language >= 0 && Language < 3) DrawFontString(240, 100, NameEntryPrompts[Language]);
}
