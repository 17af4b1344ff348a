// How objects fall, rise, land, catch ropes and bounce, the clamp to the playfield, and placing the
// player on the stage's start cell.
#pragma once

#include "game/objects/object_list.h"

constexpr float GravityPerMs = 0.01f;
constexpr float MotionScale = 0.08f;  // pixels per ms for a vy of 1
constexpr float MaxStep = 8.0f;       // pixels an object moves in one frame at most
constexpr float BounceSpeed = -5.0f;
constexpr float BottomRowY = 560.0f;

// The player, gold, door, enemies and the bomb fall; the rest float where they are placed.
bool HasGravity(ObjectType type);

// Speeds the object's fall unless it stands on solid ground (a bomb) or on solid or ladder (others);
// while the player dies, everything that falls speeds up regardless.
void ApplyGravity(GameObject* object);

// Moves the object by its vy and lands it, catches a rope, bumps its head or kills on a deadly cell.
// False when the object was removed (an enemy that fell into a deadly cell).
bool ApplyVerticalMotion(GameObject* object);

// Throws the object up unless it is already rising or the cell over its head is solid or a ladder.
void BounceObject(GameObject* object);

// Keeps a position on the playfield: x in 0..784, y in 0..560 (0..576 while the player dies).
void ClampToPlayfield(float& x, float& y);

// Puts the first player object, standing still, on the stage's start cell.
void PlacePlayer();
