// The main edition's per-frame state machine: one frame of the current GameState, the start of a game
// and of a stage, the end of an episode, and the steps each state runs.
#pragma once

#include <cstdint>

// At every stage end the player leaves once StageEndTimer falls below this.
inline constexpr float PlayerLeavesBelowMs = 1000.0f;

// One frame: reads the input word once and runs the current state's steps.
void UpdateGame();

// Five lives, no score, no pause, then the first stage; the music plays on.
void NewGame();

// Sets up Stage of Episode with its full time and every object, and enters the stage intro.
void StartStage();

// The door or the skip keys on stage 20: the episode banner and its 7.5 s of hops.
void CompleteEpisode();

// The steps of each state, with the frame's input word.
void RunStageIntro(uint32_t flags);
void RunPlaying(uint32_t flags);
void RunPaused(uint32_t flags);
void RunStageCleared(uint32_t flags);
void RunStageOutro(uint32_t flags);
void RunEpisodeCleared(uint32_t flags);
void RunPlayerDying(uint32_t flags);
void RunGameOver(uint32_t flags);

// One frame's picture of the episode end: hops on the door, the objects, the spiral and the banner.
void DrawEpisodeEnd();

// Escape in a game: the name entry for a score above the lowest best score, else the title screen.
// True when it ended the frame.
bool ApplyEscapeRule(uint32_t flags);

// The title tune from its start and the title screen.
void ReturnToTitle();

// Whether Score earns a row of the best-score table.
bool ScoreBeatsLowestBest();

// Frees the stage, moves to the next stage (past stage 20 the stage load moves to the next episode)
// and starts the next tune.
void GoToNextStage();
