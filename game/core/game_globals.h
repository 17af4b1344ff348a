// The game state that several rule modules share: the state number, frame time, the stage run and the
// settings fields. State owned by one module lives in that module's header instead.
#pragma once

#include <cstdint>

#include "game/core/platform_ops.h"
#include "game/files/settings_field_widths.h"

// State numbers; code names them, never their values. The classic edition has one stage-end state
// for the main edition's cleared and outro states, so every later state is one lower there.
#ifdef QUARVEL_CLASSIC_EDITION
inline constexpr int SeparateOutroState = 0;
#else
inline constexpr int SeparateOutroState = 1;
#endif
enum GameStateId : int {
  StateNone = 0,
  StateTitleMenu = 1,
  StateHelp = 2,
  StateOptions = 3,
  StateEpisodeChoice = 4,
  StateStageIntro = 5,
  StatePlaying = 6,
  StatePaused = 7,
  StateStageCleared = 8,
  StateStageOutro = StateStageCleared + SeparateOutroState,
  StateEpisodeCleared = StateStageOutro + 1,
  StatePlayerDying = StateEpisodeCleared + 1,
  StateNameEntry = StatePlayerDying + 1,
  StateGameOver = StateNameEntry + 1,
  StateCredits = StateGameOver + 1,
  StateQuit = StateCredits + 1,
};

constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;
constexpr int EpisodeCount = 5;
constexpr int StagesPerEpisode = 20;
constexpr int32_t StartingLives = 5;  // at load time and at every new game

extern int GameState;
extern float FrameTime;  // mean frame duration in ms; every timer counts down by it

// The run of play.
extern int Episode;  // 1..5
extern int Stage;    // 1..20
extern int ChosenEpisode;
extern int32_t Score;
extern int32_t Lives;
extern float StageTime;  // seconds left on the stage clock
extern int32_t GoldCount;
extern bool DoorOpen;
extern float IntroTimer;
extern float StageEndTimer;
extern float DyingTimer;
extern float GameOverTimer;
extern bool TwoPlayerMode;
extern int MenuItem;

// The difficulty levels, as the settings file stores them.
enum DifficultyLevel : NumberSetting { DifficultyEasy, DifficultyNormal, DifficultyHard };

// Settings fields (stored by the settings file, each at its layout's width); a flag is on when non-zero.
extern NumberSetting Language;  // 0 English, 1 French, 2 Spanish
extern NumberSetting EpisodeProgress[EpisodeCount];  // highest stage unlocked per episode, 1..21
extern FlagSetting HelpTextsOn;
extern NumberSetting Difficulty;     // a DifficultyLevel
extern NumberSetting EffectsVolume;  // 0..100
extern NumberSetting MusicVolume;    // 0..100
extern int LastStage;      // -1 none
extern int LastEpisode;    // -1 none

// Pictures the game draws from; none until loaded.
extern PictureHandle SpriteSurface;
extern PictureHandle TileSheetSurface;
extern PictureHandle EpisodeBackgroundSurface;
extern PictureHandle BackgroundSurface;
extern PictureHandle PrimarySurface;
extern PictureHandle BackBufferSurface;

// Puts these globals back to their load-time values.
void ResetGameGlobals();

// Puts every module's state back to its load-time values (tests call it before each case).
void ResetGameModule();
