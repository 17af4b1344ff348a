// The animation table: frame steps strictly after each period, loops, stays on the last frame, the
// door's and the spring's frame counts, and the rectangle each frame cuts from the SpriteSheet.
#include "game/objects/object_animation.h"

#include "game/core/game_globals.h"
#include "tests/support/game_test.h"

using ObjectAnimationTest = GameTest;

namespace {

// Makes a fresh object at the origin and forces frame 0 and the given dir, because creation can
// start an object on a random frame (gold does). It then runs AnimateObjects the given number of
// times with one fixed FrameTime. The object stays in the list, so the caller removes it.
GameObject* Animate(ObjectType type, int dir, float frameTime, int steps) {
  GameObject* object = CreateObject(type, 0, 0);
  object->frame = 0;
  object->dir = dir;
  FrameTime = frameTime;
  for (int i = 0; i < steps; ++i) AnimateObjects();
  return object;
}

}  // namespace

// Each case checks the frame reached and the rectangle that frame cuts: srcX is the row's start
// plus frame times size, and srcY picks the row. For example, the bomb steps on every 41 ms frame,
// so 31 steps reach frame 31 and srcX = 1 + 16 × 31 = 497. Later steps leave it there. The
// player's row is 6 + 16 × dir, which is 54 for dir 3.
TEST_F(ObjectAnimationTest, FramesAdvanceLoopOrStayAndCutTheirRectangle) {
  struct AnimationCase {
    const char* what;
    ObjectType type;
    int dir;
    bool doorOpen;
    float frameTime;
    int steps;
    int frame, srcX, srcY, size;
  };
  const AnimationCase cases[] = {
      {"bomb burns down in 31 steps", ObjBomb, 0, false, 41, 31, 31, 1 + 16 * 31, 401, 16},
      {"bomb stays burnt", ObjBomb, 0, false, 41, 45, 31, 1 + 16 * 31, 401, 16},
      {"a step needs more than the period", ObjBomb, 0, false, 40, 1, 0, 1, 401, 16},
      {"two frames of exactly the period make one step", ObjBomb, 0, false, 40, 2, 1, 17, 401, 16},
      {"explosion stops on frame 22", ObjExplosion, 0, false, 21, 40, 22, 1 + 32 * 22, 418, 32},
      {"player's last frame", ObjPlayer, 3, false, 31, 15, 15, 537 + 16 * 15, 6 + 16 * 3, 16},
      {"player loops", ObjPlayer, 3, false, 31, 16, 0, 537, 6 + 16 * 3, 16},
      {"fast enemy row by dir", ObjFastEnemy, 1, false, 36, 1, 1, 553, 166 + 16, 16},
      {"slow enemy row by dir", ObjSlowEnemy, 4, false, 36, 17, 1, 553, 263 + 64, 16},
      {"closed door stays on frame 0", ObjExitDoor, 0, false, 121, 5, 0, 1, 18, 16},
      {"open door opens to frame 6", ObjExitDoor, 0, true, 121, 10, 6, 97, 18, 16},
      {"menu cursor", ObjMenuCursor, 0, false, 16, 3, 0, 202, 334, 40},
      {"extra life", ObjExtraLife, 0, false, 60, 3, 0, 81, 52, 16},
      {"clock", ObjClock, 0, false, 16, 3, 0, 18, 277, 16},
  };
  // DoorOpen is set before the object is made because the door's case depends on it. Each object
  // is removed afterwards so only one animates at a time.
  for (const AnimationCase& c : cases) {
    SCOPED_TRACE(c.what);
    DoorOpen = c.doorOpen;
    GameObject* object = Animate(c.type, c.dir, c.frameTime, c.steps);
    EXPECT_EQ(object->frame, c.frame);
    EXPECT_EQ(object->srcX, c.srcX);
    EXPECT_EQ(object->srcY, c.srcY);
    EXPECT_EQ(object->w, c.size);
    EXPECT_EQ(object->h, c.size);
    RemoveObject(object);
  }
}

// The spring is made with no steps, then triggered, so its six 81 ms steps run frames 1 to 6 of
// the bounce. The seventh step ends the bounce but still shows frame 6. The eighth step falls back
// to the one-frame resting row at srcY 35.
TEST_F(ObjectAnimationTest, TriggeredSpringBouncesOnceThenShowsItsLastFrameOneMoreStep) {
  GameObject* spring = Animate(ObjSpring, 0, 81, 0);
  spring->triggered = true;
  for (int step = 1; step <= 6; ++step) AnimateObjects();
  EXPECT_EQ(spring->frame, 6);
  EXPECT_TRUE(spring->triggered);
  AnimateObjects();  // the end of the bounce
  EXPECT_FALSE(spring->triggered);
  EXPECT_EQ(spring->frame, 6);
  EXPECT_EQ(spring->srcX, 1 + 16 * 6);
  AnimateObjects();  // back in range of the one-frame row
  EXPECT_EQ(spring->frame, 0);
  EXPECT_EQ(spring->srcX, 1);
  EXPECT_EQ(spring->srcY, 35);
}

// Gold steps once its timer passes 50 ms: 30 + 30 = 60 gives one step. The timer is reset to 0
// rather than carrying the extra 10, so the next 30 ms frame leaves the timer at 30 and causes no
// step.
TEST_F(ObjectAnimationTest, TheTimerRestartsFromZeroAfterEachStep) {
  GameObject* gold = Animate(ObjGold, 0, 30, 2);  // 60 ms > 50: one step, timer back to 0
  EXPECT_EQ(gold->frame, 1);
  EXPECT_EQ(gold->frameTimer, 0.0f);
  AnimateObjects();
  EXPECT_EQ(gold->frame, 1);  // 30 ms, not 40: nothing carried over
  EXPECT_EQ(gold->frameTimer, 30.0f);
}
