// Spiral ring geometry: a radius and centre from the stage timers, fourteen sprites 0.45 rad apart.
#include "game/transitions/spiral.h"

#include <cmath>

#include "game/core/game_globals.h"
#include "game/drawing/sprite_regions.h"
#include "game/objects/game_objects.h"
#include "game/sound/sound_table.h"

namespace {

// The ring's travel time. The outward radius (2500 − t) × 0.1 also reaches zero at this timer
// value before it is clamped.
constexpr float TransitionMs = 2500.0f;
constexpr float MinRadius = 30.0f;

// Angles run from first to first + 6.28 in steps of 0.45, so 14 sprites are drawn: 13 × 0.45 =
// 5.85 is still below the bound. The start angle follows t, so the ring turns as the timer
// changes.
void DrawRing(float t, float centreX, float centreY, float radius) {
  const float first = t * 0.0015f;
  const float bound = first + 6.28f;
  for (float angle = first; angle < bound; angle += 0.45f) {
    const int x = static_cast<int>(centreX + std::sin(angle) * radius);
    const int y = static_cast<int>(centreY + std::cos(angle) * radius);
    DrawSpriteRegion(RegionSpiral, x, y);
  }
}

}  // namespace

void DrawSpiral(bool inwards) {
  GameObject* player = FindObject(ObjPlayer, 1);
  if (player == nullptr) return;
  if (inwards) {
    const float t = IntroTimer;
    // Worked: t = 1500 gives p = 0.5, a centre halfway between the screen centre and the player. p
    // passes 1 once t falls below 500, and is then clamped to 1.
    float p = (TransitionMs - t) * 0.0005f;
    float radius = t * 0.1f;
    if (radius < MinRadius) radius = MinRadius;
    if (p > 1.0f) {
      // The effect plays only on the frame the player first switches to appearing.
      if (player->dir != DirAppearing) PlayEffect(SfxTeleport, EffectsVolume);
      player->dir = DirAppearing;
      p = 1.0f;
    }
    DrawRing(t, p * player->x + (1.0f - p) * (ScreenWidth / 2), p * player->y + (1.0f - p) * (ScreenHeight / 2),
             radius);
  } else {
    const float t = StageEndTimer;
    float radius = (TransitionMs - t) * 0.1f;
    // The radius drops under 30 once t exceeds 2200. The effect plays on every call while it is
    // clamped.
    if (radius < MinRadius) {
      PlayEffect(SfxTeleport, EffectsVolume);
      radius = MinRadius;
    }
    DrawRing(t, player->x, player->y, radius);
  }
}
