// Definitions of the shared game globals with their load-time values.
#include "game/core/game_globals.h"

int GameState = StateNone;
// Starts at 1 ms a frame; a timer counting down by it, such as the 3000 ms hole, then lasts 3000
// frames until something sets a real frame time.
float FrameTime = 1.0f;

int Episode = 1;
int Stage = 1;
int ChosenEpisode = 1;
int32_t Score = 0;
// StartingLives (5) is also the value ResetGameGlobals restores, so the load-time and reset values
// stay the same.
int32_t Lives = StartingLives;
float StageTime = 0.0f;
int32_t GoldCount = 0;
bool DoorOpen = false;
float IntroTimer = 0.0f;
float StageEndTimer = 0.0f;
float DyingTimer = 0.0f;
float GameOverTimer = 0.0f;
bool TwoPlayerMode = false;
int MenuItem = 0;

NumberSetting Language = 0;
// Zero until LoadSettings reads them: a settings field that cannot be read keeps this value.
NumberSetting EpisodeProgress[EpisodeCount] = {};
FlagSetting HelpTextsOn = 0;
NumberSetting Difficulty = DifficultyEasy;
NumberSetting EffectsVolume = 0;
NumberSetting MusicVolume = 0;
int LastStage = 0;
int LastEpisode = 0;

// None until loaded; DrawPicture with a none source draws nothing, so a draw before loading shows
// nothing.
PictureHandle SpriteSurface = nullptr;
PictureHandle TileSheetSurface = nullptr;
PictureHandle EpisodeBackgroundSurface = nullptr;
PictureHandle BackgroundSurface = nullptr;
PictureHandle PrimarySurface = nullptr;
PictureHandle BackBufferSurface = nullptr;

// Sets every global defined above to its initializer's value; ResetGameModule calls this first,
// and a global left out here would keep its value from one test case to the next.
void ResetGameGlobals() {
  GameState = StateNone;
  FrameTime = 1.0f;
  Episode = Stage = ChosenEpisode = 1;
  Score = 0;
  Lives = StartingLives;
  StageTime = 0.0f;
  GoldCount = 0;
  DoorOpen = false;
  IntroTimer = StageEndTimer = DyingTimer = GameOverTimer = 0.0f;
  TwoPlayerMode = false;
  MenuItem = 0;
  Language = 0;
  for (NumberSetting& progress : EpisodeProgress) progress = 0;
  HelpTextsOn = 0;
  Difficulty = DifficultyEasy;
  EffectsVolume = MusicVolume = 0;
  LastStage = LastEpisode = 0;
  SpriteSurface = TileSheetSurface = EpisodeBackgroundSurface = nullptr;
  BackgroundSurface = PrimarySurface = BackBufferSurface = nullptr;
}
