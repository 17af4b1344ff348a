// One reset for the whole module, so each test starts from the state the program has at load.
// Every module with state of its own adds its reset here.
#include "game/core/game_globals.h"
#include "game/core/game_random.h"
#include "game/core/typed_letters.h"
#include "game/files/settings_file_fields.h"
#include "game/menus/menu_state.h"
#include "game/objects/bonus_spawner.h"
#include "game/objects/object_list.h"
#include "game/player/player_rules.h"
#include "game/scores/name_entry_rules.h"
#include "game/scores/score_table.h"
#include "game/sound/sound_table.h"
#include "game/stage/stage_grid.h"
#include "game/transitions/curtain.h"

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
