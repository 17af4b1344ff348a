// The player's bomb: dropping it, its fuse, the explosion and the hole it opens below itself.
#pragma once

#include <cstdint>

extern bool BombActive;  // a bomb is lit; there is never more than one

// The bomb's last fuse frame and the explosion's last frame.
constexpr int BombLastFrame = 31;
constexpr int ExplosionLastFrame = 22;

// The solid codes 36, 72 and 108, which no explosion can open.
bool IsBombProofCode(int code);

// Drops a bomb on the player's cell when the bomb input is set, no bomb burns and a player exists.
void DropBomb(uint32_t flags);

// Each frame of play: removes finished explosions and explodes burnt-down bombs.
void UpdateBombs();
