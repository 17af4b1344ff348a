// What each object code of a stage creates, and the thinning of enemies per difficulty.
#include "game/core/game_globals.h"
#include "game/objects/bonus_spawner.h"
#include "game/objects/object_list.h"
#include "game/stage/level_file.h"
#include "game/stage/stage_grid.h"

namespace {

// On easy every second enemy of the scan is left out, on normal every third, on hard none.
bool KeepEnemy(uint16_t& enemyCounter) {
  if (Difficulty >= DifficultyHard) return true;
  const int level = Difficulty < DifficultyEasy ? int(DifficultyEasy) : Difficulty;  // out of range: like easy
  int period = level + 2;
  ++enemyCounter;
  return enemyCounter % period != 0;
}

void CreateEnemy(ObjectType type, int x, int y, uint16_t& enemyCounter) {
  if (KeepEnemy(enemyCounter)) CreateObject(type, x, y);
}

}  // namespace

bool CreateCellObject(int code, int x, int y, uint16_t& enemyCounter) {
  switch (code) {
    case 1: PlayerStartX = x; PlayerStartY = y; return true;
    case 4: CreateObject(ObjGold, x, y); ++GoldCount; return true;
    case 5: CreateObject(ObjSpring, x, y); return true;
    case 8: CreateEnemy(ObjFastEnemy, x, y, enemyCounter); return true;
    case 9: CreateObject(ObjExitDoor, x, y); return true;
    case 26: CreateObject(ObjClock, x, y); return true;
    case 44: CreateEnemy(ObjSlowEnemy, x, y, enemyCounter); return true;
    case 25: AddSpawner(ObjBonus100, x, y); return true;
    case 61: AddSpawner(ObjBonus150, x, y); return true;
    case 97: AddSpawner(ObjBonus200, x, y); return true;
    case 133: AddSpawner(ObjBonus250, x, y); return true;
    case 169: AddSpawner(ObjBonus500, x, y); return true;
    case 205: AddSpawner(ObjExtraLife, x, y); return true;
    default: return false;
  }
}
