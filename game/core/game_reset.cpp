// One reset for the whole module, so each test starts from the state the program has at load.
// Every module with state of its own adds its reset here.
#include "core/game_globals.h"
#include "core/game_random.h"
#include "core/typed_letters.h"
#include "files/settings_file_fields.h"
#include "menus/menu_state.h"
#include "objects/bonus_spawner.h"
#include "objects/object_list.h"
#include "player/player_rules.h"
#include "scores/name_entry_rules.h"
#include "scores/score_table.h"
#include "sound/sound_table.h"
#include "stage/stage_grid.h"
#include "transitions/curtain.h"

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
