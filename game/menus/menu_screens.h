// The main edition's menu screens: title, help, options, episode and stage choice, credits. Each has
// an entry function that loads its picture and sets GameState, and a per-frame part.
#pragma once

#include <cstdint>

// Entry functions; an edition that composes its screens once supplies its own.
void EnterMainMenu();
void EnterHelp();
void EnterOptions();
void EnterCredits();
void EnterEpisodeChoice();

// One frame of each screen, with the frame's input word (the classic edition links its own episode
// frame; both share menu_episode_rows.h).
void UpdateTitleMenu(uint32_t flags);
void UpdateHelpScreen(uint32_t flags);
void UpdateOptionsScreen(uint32_t flags);
void UpdateEpisodeChoice(uint32_t flags);
void UpdateCreditsScreen(uint32_t flags);

// Where stage s's box starts in the episode screen's box strip, and its width.
int StageBoxOffset(int stage);
int StageBoxWidth(int stage);
// The episode cursor's x while stage s is chosen: 27 pixels left of its box.
int EpisodeCursorX(int stage);

// The stage a progress value lets the player start: the progress, capped at 20 (and at least 1).
int ChoosableStage(int progress);

// Where the episode screen opens: the last stage and episode row played; a LastStage outside 1..20
// counts as none and gives episode 1's choosable stage, a LastEpisode outside 1..5 gives row 0.
int EpisodeChoiceStartStage();
int EpisodeChoiceStartRow();

// The current screen picture, whole and opaque, at (0, 0).
void DrawScreenPicture();
