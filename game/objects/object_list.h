// The stage's objects (player, gold, bonuses, door, enemies, spring, bomb, explosion, clock, menu
// cursor) in one singly linked list, newest first, with creation, lookup and removal.
#pragma once

#include <cstdint>

enum ObjectType : int32_t {
  ObjPlayer = 0,
  ObjGold = 1,
  ObjBonus100 = 2,
  ObjBonus150 = 3,
  ObjBonus200 = 4,
  ObjBonus250 = 5,
  ObjBonus500 = 6,
  ObjExtraLife = 7,
  ObjExitDoor = 8,
  ObjFastEnemy = 9,
  ObjSlowEnemy = 10,
  ObjSpring = 11,
  ObjMenuCursor = 12,
  ObjBomb = 13,
  ObjClock = 14,
  ObjExplosion = 15,
};
constexpr int ObjectTypeCount = 16;

// Player postures kept in dir (the sprite row); enemies use 0 right, 1 left, 2 down, 3 up, 4 and 5 rope.
enum PlayerDir : int32_t {
  DirWalkLeft = 0,
  DirWalkRight = 1,
  DirClimbDown = 2,
  DirClimbUp = 3,
  DirRopeLeft = 4,
  DirRopeRight = 5,
  DirRopeHang = 6,
  DirStand = 7,
  DirDying = 8,
  DirAppearing = 9,
};

struct GameObject {
  ObjectType type;
  int32_t dir;  // sprite row of the animation; the player's posture
  float x, y;   // screen pixels of the sprite's top-left corner
  float vy;     // vertical speed, positive down; moves FrameTime x vy x 0.08 pixels a frame
  int32_t srcX, srcY, w, h;  // SpriteSheet rectangle of the current frame
  int32_t frame;
  float frameTimer;  // ms since the frame last advanced
  bool triggered;    // a spring plays its bounce
  int16_t aiDir;     // an enemy's current move
  GameObject* next;
};

extern GameObject* ObjectList;  // head: the newest object
extern bool ObjectsEnabled;     // while false, CreateObject and AddSpawner do nothing

// A new object at the head of the list (gold starts on a random frame). Returns it, or none while
// creation is switched off, for a type outside the table or when memory runs out.
GameObject* CreateObject(ObjectType type, int x, int y);

// Frees one record without unlinking it; none is ignored.
void FreeObjectMemory(GameObject* object);

// Frees every object; the list is empty afterwards.
void FreeAllObjects();

// The n-th object of the type in list order, counting from 1 (n below 2 gives the first); none if
// there are fewer.
GameObject* FindObject(ObjectType type, int n);

// Unlinks and frees the object; none, or a record not in the list, is ignored. Safe during a walk.
void RemoveObject(GameObject* object);

// A walk over the list that visits each object once, newest first. The visited object, or any other,
// may be removed meanwhile: a removed object is never visited; objects created meanwhile are not.
class ObjectWalk {
 public:
  ObjectWalk();
  ~ObjectWalk();
  ObjectWalk(const ObjectWalk&) = delete;
  ObjectWalk& operator=(const ObjectWalk&) = delete;

  GameObject* Next();  // none at the end

 private:
  friend void RemoveObject(GameObject* object);
  friend void FreeAllObjects();
  GameObject* next_;
  ObjectWalk* outer_;  // the walk this one runs inside, if any
};

// Back to the load-time state: no objects, creation switched on.
void ResetObjects();
