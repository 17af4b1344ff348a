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
    case CellPlayerStart: PlayerStartX = x; PlayerStartY = y; return true;
    case CellGold: CreateObject(ObjGold, x, y); ++GoldCount; return true;
    case CellSpring: CreateObject(ObjSpring, x, y); return true;
    case CellFastEnemy: CreateEnemy(ObjFastEnemy, x, y, enemyCounter); return true;
    case CellExitDoor: CreateObject(ObjExitDoor, x, y); return true;
    case CellClock: CreateObject(ObjClock, x, y); return true;
    case CellSlowEnemy: CreateEnemy(ObjSlowEnemy, x, y, enemyCounter); return true;
    case CellBonus100: AddSpawner(ObjBonus100, x, y); return true;
    case CellBonus150: AddSpawner(ObjBonus150, x, y); return true;
    case CellBonus200: AddSpawner(ObjBonus200, x, y); return true;
    case CellBonus250: AddSpawner(ObjBonus250, x, y); return true;
    case CellBonus500: AddSpawner(ObjBonus500, x, y); return true;
    case CellExtraLife: AddSpawner(ObjExtraLife, x, y); return true;
    default: return false;
  }
}
