// Set-up and tear-down of the base fixture of the game tests.
#include "tests/support/game_test.h"

#include "game/core/game_globals.h"
#include "game/objects/object_list.h"

void GameTest::SetUp() {
  ResetGameModule();
  platform.Reset();
}

void GameTest::TearDown() {
  ResetGameModule();  // frees what the case left, so no object outlives its test
  platform.RemoveDataFolder();
}

std::vector<GameObject*> ObjectsInListOrder() {
  std::vector<GameObject*> objects;
  for (GameObject* object = ObjectList; object != nullptr; object = object->next) objects.push_back(object);
  return objects;
}
