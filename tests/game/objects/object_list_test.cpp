// The object list: newest first, lookups by type and count, removal of any record and walks that
// survive removals made while they run.
#include "game/objects/object_list.h"

#include "game/core/game_random.h"
#include "tests/support/game_test.h"

using ObjectListTest = GameTest;

// Each new object is linked at the head, so the list runs newest first. FindObject counts matches
// from the newest, and an index of 0 finds the same object as 1. Creation also zeroes vy and
// frame, as the door shows.
TEST_F(ObjectListTest, NewObjectsGoFirstAndLookupsCountFromTheNewest) {
  GameObject* olderEnemy = CreateObject(ObjFastEnemy, 16, 32);
  GameObject* door = CreateObject(ObjExitDoor, 48, 64);
  GameObject* newerEnemy = CreateObject(ObjFastEnemy, 80, 96);
  EXPECT_EQ(ObjectsInListOrder(), (std::vector<GameObject*>{newerEnemy, door, olderEnemy}));
  EXPECT_EQ(FindObject(ObjFastEnemy, 0), newerEnemy);
  EXPECT_EQ(FindObject(ObjFastEnemy, 1), newerEnemy);
  EXPECT_EQ(FindObject(ObjFastEnemy, 2), olderEnemy);
  EXPECT_EQ(FindObject(ObjFastEnemy, 3), nullptr);
  EXPECT_EQ(FindObject(ObjPlayer, 1), nullptr);
  EXPECT_EQ(door->x, 48.0f);
  EXPECT_EQ(door->y, 64.0f);
  EXPECT_EQ(door->vy, 0.0f);
  EXPECT_EQ(door->frame, 0);
}

// After seeding with 1, each gold takes its start frame as the next generator value modulo 16. The
// spring made after them draws no random frame and starts on 0.
TEST_F(ObjectListTest, GoldStartsOnARandomFrameOfTheGeneratorsSequence) {
  SeedGameRandom(1);
  EXPECT_EQ(CreateObject(ObjGold, 0, 0)->frame, 41 % 16);
  EXPECT_EQ(CreateObject(ObjGold, 0, 0)->frame, 18467 % 16);
  EXPECT_EQ(CreateObject(ObjSpring, 0, 0)->frame, 0);
}

// Both a switched-off ObjectsEnabled and a type outside the known range make CreateObject return
// null without touching the list.
TEST_F(ObjectListTest, NothingIsCreatedWhileCreationIsOffOrForAnUnknownType) {
  ObjectsEnabled = false;
  EXPECT_EQ(CreateObject(ObjGold, 0, 0), nullptr);
  ObjectsEnabled = true;
  EXPECT_EQ(CreateObject(static_cast<ObjectType>(16), 0, 0), nullptr);
  EXPECT_EQ(CreateObject(static_cast<ObjectType>(-1), 0, 0), nullptr);
  EXPECT_EQ(ObjectList, nullptr);
}

// RemoveObject does nothing for null or for a record that was never linked. It unlinks a middle
// record and keeps the order of the rest. FreeAllObjects leaves ObjectList null.
TEST_F(ObjectListTest, RemovingUnlinksAnyRecordAndIgnoresNoneAndForeignOnes) {
  GameObject* a = CreateObject(ObjGold, 0, 0);
  GameObject* b = CreateObject(ObjGold, 16, 0);
  GameObject* c = CreateObject(ObjGold, 32, 0);
  GameObject foreign{};
  RemoveObject(nullptr);
  RemoveObject(&foreign);
  RemoveObject(b);
  EXPECT_EQ(ObjectsInListOrder(), (std::vector<GameObject*>{c, a}));
  RemoveObject(c);
  RemoveObject(a);
  EXPECT_EQ(ObjectList, nullptr);
  CreateObject(ObjGold, 0, 0);
  FreeAllObjects();
  EXPECT_EQ(ObjectList, nullptr);
}

// The list starts as a, b, c, d. Visiting a removes a and b and puts a new object at the head,
// behind the walk, so the walk goes next to c. At c, an inner walk removes d, so the outer walk
// ends. The visits are therefore x 0 and 32, and c and the new object remain.
TEST_F(ObjectListTest, AWalkVisitsEachObjectOnceWhateverIsRemovedOrCreatedMeanwhile) {
  GameObject* d = CreateObject(ObjGold, 48, 0);
  GameObject* c = CreateObject(ObjGold, 32, 0);
  GameObject* b = CreateObject(ObjGold, 16, 0);
  GameObject* a = CreateObject(ObjGold, 0, 0);
  std::vector<float> visited;
  ObjectWalk walk;
  while (GameObject* object = walk.Next()) {
    visited.push_back(object->x);
    if (object == a) {
      RemoveObject(a);  // the visited one
      RemoveObject(b);  // the one the walk would visit next
      CreateObject(ObjGold, 99, 0);  // goes in ahead of the walk: not visited
    }
    if (object == c) {
      // A nested walk that removes the object the outer walk goes to next.
      ObjectWalk inner;
      while (GameObject* other = inner.Next()) {
        if (other == d) RemoveObject(d);
      }
    }
  }
  EXPECT_EQ(visited, (std::vector<float>{0, 32}));
  ASSERT_EQ(ObjectsInListOrder().size(), 2u);
}

// FreeAllObjects run inside a walk makes the next call to Next return null, so the loop stops
// after one visit.
TEST_F(ObjectListTest, FreeingEverythingDuringAWalkEndsIt) {
  CreateObject(ObjGold, 0, 0);
  CreateObject(ObjGold, 16, 0);
  int visits = 0;
  ObjectWalk walk;
  while (walk.Next() != nullptr) {
    ++visits;
    FreeAllObjects();
  }
  EXPECT_EQ(visits, 1);
}
