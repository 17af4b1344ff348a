// The pause key: one toggle per press between play and pause, and the pause banner.
#pragma once

#include <cstdint>

extern bool Paused;
extern bool PauseLatch;  // P has stayed down since it last toggled

// Each frame of play and of pause.
void UpdatePause(uint32_t flags);
