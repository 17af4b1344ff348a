// The player's per-frame rules: contacts and pick-ups, the door and the stage-skip keys, walking,
// climbing and ropes, and the death.
#pragma once

#include <cstdint>

struct GameObject;

// Each frame of play, and once with no input when a stage starts.
void UpdatePlayer(uint32_t flags);

// Starts the death: a hop, the dying state and its timer.
void KillPlayer();

// Each frame of the dying state: the player falls off the bottom of the screen.
void UpdateDyingPlayer();

// The parts of UpdatePlayer, in the order it runs them.
void ApplyPlayerContacts(GameObject* player);
// The door and the skip keys; true when the stage ended here. In the classic edition, whose one
// stage-end state also stands for the outro, both lead into StateStageCleared.
bool UpdatePlayerStageEnd(GameObject* player, uint32_t flags);
void MovePlayer(GameObject* player, uint32_t flags);

// The door object when it is open and the player touches it; none otherwise.
GameObject* OpenDoorReached(const GameObject* player);

// S, B and Up held together.
bool SkipKeysHeld(uint32_t flags);

// Unlocks the next stage of the episode when the current one was the highest unlocked.
void AdvanceEpisodeProgress();

// Adds the time bonus: 5 points per whole second left.
void AddTimeBonus();

// Puts the state of every play-rule module (clock, popup, pause, bomb, hole) back to its load values.
void ResetPlayRules();
