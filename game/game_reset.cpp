// One reset for the whole module, so each test starts from the state the program has at load.
// Every module with state of its own adds its reset here.
#include "bonus_spawner.h"
#include "curtain.h"
#include "game_globals.h"
#include "game_random.h"
#include "menu_state.h"
#include "name_entry_rules.h"
#include "object_list.h"
#include "player_rules.h"
#include "score_table.h"
#include "settings_file_fields.h"
#include "sound_table.h"
#include "stage_grid.h"
#include "typed_letters.h"

void ResetGameModule() {
  ResetGameGlobals();
  ResetGameRandom();
  ResetStageGrid();
  ResetObjects();
  ResetSpawners();
  ResetCurtain();
  ResetMenuState();
  ResetPlayRules();
  ResetSoundTable();
  ResetSettingsFileFields();
  ResetScoreTable();
  ResetNameEntryRules();
  ClearTypedLetters();
}
