// The two moments of the classic edition that run a curtain: the start of a game and the move on
// to the next stage. NewGame is that of game_state_machine.h.
#pragma once

// Closes the curtain over the cleared stage (the music fades), then starts the next stage, which
// opens the curtain over itself, and the next tune at full volume.
void GoToNextClassicStage();
