// The walk that holds both editions' episode cursor to the chosen stage: for stages 1, 2, 9, 10, 11
// and 20, the cursor's x is 215 + the stage's box offset on entry and after Left, Right and a row
// change. Each edition supplies how it enters the screen and taps a key.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/menus/menu_screens.h"
#include "game/objects/game_objects.h"

// enter(): opens the episode screen and runs one frame; tap(flags): a frame with the key, one without.
template <typename Enter, typename Tap>
void WalkTheEpisodeCursor(Enter enter, Tap tap) {
  for (int stage : {1, 2, 9, 10, 11, 20}) {
    auto expectCursorAt = [&](int chosen, const char* after) {
      const GameObject* cursor = FindObject(ObjMenuCursor, 1);
      ASSERT_NE(cursor, nullptr) << stage << " " << after;
      EXPECT_EQ(Stage, chosen) << stage << " " << after;
      EXPECT_EQ(cursor->x, static_cast<float>(215 + StageBoxOffset(chosen))) << stage << " " << after;
    };
    // Row 3's progress is below the stage, so moving to it pulls the stage down (stage 1 stays).
    const int progress[EpisodeCount] = {21, 21, std::max(1, stage - 1), 1, 1};
    std::copy(std::begin(progress), std::end(progress), EpisodeProgress);
    LastStage = stage;
    LastEpisode = 1;
    enter();
    expectCursorAt(stage, "on entry");
    tap(InputLeft);
    expectCursorAt(std::max(1, stage - 1), "after Left");
    tap(InputRight);
    expectCursorAt(stage == 1 ? 2 : stage, "after Right");
    tap(InputDown);
    tap(InputDown);
    expectCursorAt(std::max(1, stage - 1), "after a row change");
  }
}
