// The object list: creation, lookup and removal, and walks that survive removals.
#include "game/objects/object_list.h"

#include <new>

#include "game/core/game_random.h"

GameObject* ObjectList = nullptr;
bool ObjectsEnabled = true;

namespace {
ObjectWalk* ActiveWalks = nullptr;  // innermost first
}

GameObject* CreateObject(ObjectType type, int x, int y) {
  if (!ObjectsEnabled || type < 0 || type >= ObjectTypeCount) return nullptr;
  GameObject* object = new (std::nothrow) GameObject{};
  if (object == nullptr) return nullptr;
  object->type = type;
  object->x = static_cast<float>(x);
  object->y = static_cast<float>(y);
  if (type == ObjGold) object->frame = GameRandom() % 16;
  // The new object is prepended, so the list runs newest first. A walk already running started
  // past it and never reaches it.
  object->next = ObjectList;
  ObjectList = object;
  return object;
}

void FreeObjectMemory(GameObject* object) { delete object; }

void FreeAllObjects() {
  // Every active walk is emptied first, so its Next returns nullptr instead of a freed record.
  for (ObjectWalk* walk = ActiveWalks; walk != nullptr; walk = walk->outer_) walk->next_ = nullptr;
  while (ObjectList != nullptr) {
    GameObject* next = ObjectList->next;
    FreeObjectMemory(ObjectList);
    ObjectList = next;
  }
}

GameObject* FindObject(ObjectType type, int n) {
  // An n of 0 or less counts as 1. With n = 3, wanted falls 3, 2, 1, 0 over the matches, and the
  // third match is returned.
  int wanted = n < 2 ? 1 : n;
  for (GameObject* object = ObjectList; object != nullptr; object = object->next) {
    if (object->type == type && --wanted == 0) return object;
  }
  return nullptr;
}

void RemoveObject(GameObject* object) {
  if (object == nullptr) return;
  // link points at the pointer holding the current node, either the head or a predecessor's next,
  // so unlinking the head needs no special case.
  for (GameObject** link = &ObjectList; *link != nullptr; link = &(*link)->next) {
    if (*link != object) continue;
    *link = object->next;
    for (ObjectWalk* walk = ActiveWalks; walk != nullptr; walk = walk->outer_) {
      // A walk whose next visit is the removed object moves on to that object's successor.
      if (walk->next_ == object) walk->next_ = object->next;
    }
    FreeObjectMemory(object);
    return;
  }
}

// Each walk starts at the current head and pushes itself onto ActiveWalks, and its destructor pops
// it. Walks must therefore end in reverse order of creation, as nested scopes do.
ObjectWalk::ObjectWalk() : next_(ObjectList), outer_(ActiveWalks) { ActiveWalks = this; }

ObjectWalk::~ObjectWalk() { ActiveWalks = outer_; }

GameObject* ObjectWalk::Next() {
  GameObject* current = next_;
  if (current != nullptr) next_ = current->next;
  return current;
}

void ResetObjects() {
  FreeAllObjects();
  ObjectsEnabled = true;
}
