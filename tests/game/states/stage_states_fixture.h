// A fixture for the state-machine tests: a stage-time table, a small stage that every episode and
// stage can use, and frames run through UpdateGame with one input word each.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/core/game_globals.h"
#include "game/objects/object_list.h"
#include "game/stage/level_file.h"
#include "game/stage/tile_map.h"
#include "game/states/game_state_machine.h"
#include "game/transitions/curtain.h"
#include "tests/support/game_test.h"
#include "tests/support/play_harness.h"
#include "tests/support/stage_picture.h"
#include "tests/support/typed_letters_double.h"

// Stage time of episode e, stage s in the test table: 100 + its index, so each stage's time is its own.
inline int TableTime(int episode, int stage) { return 100 + (episode - 1) * 20 + (stage - 1); }

// The player starts at column 2 of the floor row, one gold at column 5, the door at column 10.
inline StagePicture WalkToDoorStage() {
  return PictureFrom(34, {"..1..4....9", std::string(50, '6')});
}
inline constexpr float StageStartX = 32.0f;
inline constexpr float StageDoorX = 160.0f;
inline constexpr float StageFloorY = 544.0f;

class StageStatesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    FrameTime = 16.0f;
    Difficulty = DifficultyHard;  // the table's time as it stands
    EffectsVolume = 100;
    SpriteSurface = LoadPicture(nullptr, "sprites.bmp", 0, 0);
    std::string times;
    for (int i = 0; i < 100; ++i) times += std::to_string(100 + i) + "\n";
    WriteDataFile("mosk/timing.ini", times);
    LoadStageTimes();
    HoldLetters("");
  }

  // Writes the walk-to-door stage for every stage of the episode.
  void WriteEpisode(int episode) {
    for (int s = 1; s <= 20; ++s) WriteStageFile(episode, s, WalkToDoorStage());
  }

  // Starts stage s of episode e as a game does, curtain open: its intro runs at once.
  void StartAt(int episode, int stage) {
    WriteEpisode(episode);
    LoadEpisodePictures(episode);
    Stage = stage;
    LastStage = stage;
    LastEpisode = episode;
    NewGame();
  }

  // Starts the stage and runs its intro until play begins.
  void PlayAt(int episode, int stage) {
    StartAt(episode, stage);
    RunUntil([] { return GameState != StateStageIntro; });
  }

  // One frame through UpdateGame; the draws and sounds of the last frame are kept alone.
  void Frame(uint32_t flags = 0) {
    platform.draws.clear();
    platform.SetInputScript({flags});
    UpdateGame();
    ShowFrame();
  }

  // Frames with the same input until done() holds; returns the frames run (at most limit).
  int RunUntil(const std::function<bool()>& done, uint32_t flags = 0, int limit = 5000) {
    int frames = 0;
    while (!done() && frames < limit) {
      Frame(flags);
      ++frames;
    }
    return frames;
  }

  GameObject* Player() const { return FindObject(ObjPlayer, 1); }

  // Puts the player on the open door so that the next play frame reaches it.
  void OpenDoorUnderPlayer() {
    DoorOpen = true;
    GameObject* door = FindObject(ObjExitDoor, 1);
    Player()->x = door->x;
    Player()->y = door->y;
  }

  // Draws from the sprite sheet whose source starts at (sx, sy), in the last frame.
  std::vector<DrawCall> SheetDraws(int sx, int sy) const {
    std::vector<DrawCall> found;
    for (const DrawCall& d : platform.DrawsOf("sprites.bmp"))
      if (d.sourceX == sx && d.sourceY == sy) found.push_back(d);
    return found;
  }

  int Played(int effect) const {
    int count = 0;
    for (const SoundCall& s : platform.sounds) count += s.op == SoundOp::PlayEffect && s.id == effect;
    return count;
  }
};
