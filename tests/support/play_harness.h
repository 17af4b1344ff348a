// Scripted playthroughs: a stage from a text picture, a fixed frame time, a seeded generator and a
// script of input words, run frame by frame through the game's state machine; afterwards the state,
// score, lives, grid and objects can be read and printed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/game_globals.h"
#include "tests/support/game_test.h"
#include "tests/support/stage_picture.h"

struct GameObject;

// One input word held for a number of frames.
struct InputRun {
  uint32_t word;
  int frames;
};

struct PlaySetup {
  float frameTime = 16.0f;
  uint32_t seed = 1;
  int difficulty = DifficultyHard;  // every enemy of the picture is created
  float stageTime = 100.0f;  // seconds
  bool twoPlayers = false;
};

// A stage picture whose given rows start at firstRow; the rows above are empty.
StagePicture PictureFrom(int firstRow, std::vector<std::string> rows);

// PlayEffect calls of the effect id so far, and the volume of the last one (-1 when none).
int TimesPlayed(int effect);
int LastVolume(int effect);

class PlayHarness {
 public:
  // Writes the picture as stage 1 of episode 1 and starts it as a stage starts, then skips the intro.
  explicit PlayHarness(const StagePicture& stage, const PlaySetup& setup = {});

  // Serves the script's words through the platform's input, one UpdateGame per word; with
  // stopOnStateChange, stops after the first frame that changes the state. Returns the frames run.
  int Play(const std::vector<InputRun>& script, bool stopOnStateChange = false);

  // The state's name ("Playing", "PlayerDying", ...).
  std::string State() const;
  // One grid row as a picture row: each cell's byte, '.' for empty.
  std::string GridRow(int row) const;
  // The objects newest first, as "<type> <x>,<y>" with the position truncated.
  std::vector<std::string> Objects() const;
  // Objects of one type name, in list order.
  std::vector<std::string> ObjectsOf(const std::string& typeName) const;
  int FramesRun() const { return frames_; }
  // Everything above on several lines, for failure messages.
  std::string Report() const;

 private:
  int frames_ = 0;
};

// A game test on a stage that the harness has started, its start-up sounds forgotten.
class PlayTest : public GameTest {
 protected:
  void StartPlay(const StagePicture& stage, const PlaySetup& setup);
  GameObject* Player() const;

  std::unique_ptr<PlayHarness> harness;
};
