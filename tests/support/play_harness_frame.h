// One frame of the play rules in the state machine's order, without the tile map, HUD and curtain, and
// the start of a stage straight into play. Needs only the game module, so the benchmark shares it.
#pragma once

#include <cstdint>

// Starts the loaded Episode and Stage as a stage start does (stage values reset, stage scan, player
// placed, one player and enemy step with no input), with stageTime seconds on the clock, and goes
// straight to play unless that first step already ended it. The stage file must exist.
void StartPlayRun(float stageTime);

// One frame: in play the pause key, spawners, clock, object walk, animation, popup, player, hole and
// bomb, bombs and enemies; while paused the walk and the pause key; while dying the walk, the
// animation and the fall. In any other state (the stage has ended) nothing runs.
void RunRulesFrame(uint32_t flags);
