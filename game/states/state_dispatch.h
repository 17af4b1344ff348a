// The per-frame state dispatch both editions share: each edition lists the states whose steps are its
// own, and the states both run alike are listed here once.
#pragma once

#include <cstddef>
#include <cstdint>

// One state and the step that runs a frame of it with the frame's input word.
struct StateStep {
  int state;
  void (*run)(uint32_t flags);
};

// Runs the step of GameState: the edition's own steps first, then the shared ones (the menu screens,
// the stage intro, pause, the player's death, the name entry, game over and the credits). A state in
// neither, before the first screen or once quitting, runs nothing.
void RunStateStep(const StateStep* editionSteps, size_t editionStepCount, uint32_t flags);
