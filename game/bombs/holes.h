// The one hole a bomb can open in the grid: where it is, what it replaced and how long it stays open.
// The tile map reads HoleTimer and HoleCell to keep an occupied hole looking open.
#pragma once

#include <cstdint>

extern bool HoleOpen;
extern float HoleTimer;        // ms left before the hole closes; 3000 when it opens
extern int32_t HoleCell;       // grid index of the hole
extern uint8_t HoleSavedCode;  // the cell byte the hole replaced

constexpr float HoleLifetime = 3000.0f;

// Opens the hole at a grid index: remembers the cell's byte and empties the cell.
void OpenHole(int cell);

// One frame of an open hole: counts its time down and marks the cell solid under a resting object.
void RunOpenHole();

// Closes the hole: the click, and the cell gets its tile back.
void CloseHole();

// Pushes up whatever stands in the hole cell (the player with some slack, others at its corner).
void PushOutOfHole();

// Each frame of play: runs the open hole, closes it when its time is up, or else drops a bomb.
void UpdateHoleAndBombDrop(uint32_t flags);

// After the hole at cell has closed: an edition that draws the stage every frame does nothing; one
// that pre-draws the stage picture puts the tile back into it. In its own file per edition.
void ShowClosedHoleTile(int cell);
