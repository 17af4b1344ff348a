// The player's walking, climbing and rope moves for one frame; gravity and landing are the object walk's.
#include "game/player/player_rules.h"

#include "game/core/input_flags.h"
#include "game/objects/object_list.h"
#include "game/player/player_steps.h"

namespace {
constexpr float PlayerSpeed = 0.12f;  // pixels per ms
}

void MovePlayer(GameObject* player, uint32_t flags) {
  const float step = LimitedStep(PlayerSpeed);
  const bool left = flags & InputLeft;
  const bool right = flags & InputRight;
  const bool sideways = left || right;

  player->dir = IsOnRope(player) ? DirRopeHang : DirStand;
  if (left && StepLeft(player, step)) player->dir = IsOnRope(player) ? DirRopeLeft : DirWalkLeft;
  // Right after left: with both held the player ends facing right.
  if (right && StepRight(player, step)) player->dir = IsOnRope(player) ? DirRopeRight : DirWalkRight;
  if ((flags & InputUp) && CanClimbUp(player)) {
    if (!sideways) CentreOnColumn(player);
    player->y -= step;
    player->dir = DirClimbUp;
  }
  if ((flags & InputDown) && CanClimbDown(player)) {
    if (!sideways) CentreOnColumn(player);
    ClimbDown(player, step);
  }
}
