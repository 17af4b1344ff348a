// The classic per-frame state machine: the shared states and screens under the classic numbers,
// with the classic stage ends, name entry and blocking curtains.
#pragma once

#include <windows.h>

#include <cstdint>

// One frame, after DrawBackground has copied BackgroundSurface into the frame.
void UpdateGame(HWND window);

// The same frame with the input word given, as UpdateGame runs it after reading the keyboard.
void RunGameFrame(uint32_t flags);

// The stage end without a count-down (door or skip keys), and the end of an episode.
void RunClassicStageCleared(uint32_t flags);
void RunClassicEpisodeCleared(uint32_t flags);

// Closes the curtain over the cleared stage (the music fades), then starts the next stage, which
// opens the curtain over itself, and the next tune at full volume. NewGame, the other moment that
// runs a curtain, is that of game_state_machine.h.
void GoToNextClassicStage();
