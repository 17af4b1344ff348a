// The playthrough harness over the recording double's input script and data folder.
#include "tests/support/play_harness.h"

#include <sstream>

#include "game/core/game_globals.h"
#include "game/core/game_random.h"
#include "game/core/platform_ops.h"
#include "game/objects/object_list.h"
#include "game/stage/stage_grid.h"
#include "game/states/game_state_machine.h"
#include "tests/support/recording_platform.h"

namespace {

// Indexed by the object's type, so the names must stay in the type enum's order; the array size
// ties the count to ObjectTypeCount.
const char* const TypeNames[ObjectTypeCount] = {
    "Player",  "Gold",  "Bonus100", "Bonus150",   "Bonus200", "Bonus250", "Bonus500", "ExtraLife",
    "Door",    "Fast",  "Slow",     "Spring",     "Cursor",   "Bomb",     "Clock",    "Explosion"};

// Indexed by the state value from StateNone to StateQuit; State() checks that range before it
// indexes.
const char* const StateNames[] = {
    "None",          "TitleMenu",      "Help",        "Options",   "EpisodeChoice", "StageIntro",
    "Playing",       "Paused",         "StageCleared", "StageOutro", "EpisodeCleared", "PlayerDying",
    "NameEntry",     "GameOver",       "Credits",     "Quit"};

// The casts to int truncate toward zero, so an object at x 12.9 prints as 12.
std::string Describe(const GameObject& object) {
  std::ostringstream text;
  text << TypeNames[object.type] << ' ' << static_cast<int>(object.x) << ','
       << static_cast<int>(object.y);
  return text.str();
}

}  // namespace

// Puts firstRow empty strings in front, which StagePicture treats as empty rows; firstRow 30 with
// two rows fills rows 30 and 31.
StagePicture PictureFrom(int firstRow, std::vector<std::string> rows) {
  rows.insert(rows.begin(), firstRow, std::string());
  return StagePicture(rows);
}

// Each matching PlayEffect adds one through the bool sum; it counts every call since the double
// was last reset or its sounds were cleared.
int TimesPlayed(int effect) {
  int count = 0;
  for (const SoundCall& call : TestPlatform().sounds) count += call.op == SoundOp::PlayEffect && call.id == effect;
  return count;
}

// Each match overwrites volume, so the last PlayEffect of the effect decides the result.
int LastVolume(int effect) {
  int volume = -1;
  for (const SoundCall& call : TestPlatform().sounds)
    if (call.op == SoundOp::PlayEffect && call.id == effect) volume = call.value;
  return volume;
}

// The globals are set before the stage file is written and StartStage runs, so the start reads
// them; StageTime is set only after StartStage, so play begins with the setup's value.
PlayHarness::PlayHarness(const StagePicture& stage, const PlaySetup& setup) {
  FrameTime = setup.frameTime;
  SeedGameRandom(setup.seed);
  Difficulty = setup.difficulty;
  TwoPlayerMode = setup.twoPlayers;
  EffectsVolume = 100;
  Episode = Stage = 1;
  EpisodeProgress[0] = 1;
  WriteStageFile(1, 1, stage);
  StartStage();
  StageTime = setup.stageTime;
  // Straight into play: the intro's curtain and spiral only delay it.
  if (GameState == StateStageIntro) GameState = StatePlaying;
}

// Expands every run into single words, so {InputLeft, 3} becomes three words; the loop runs one
// frame per word, and ShowFrame moves the double's frame count.
int PlayHarness::Play(const std::vector<InputRun>& script, bool stopOnStateChange) {
  std::vector<uint32_t> words;
  for (const InputRun& run : script) words.insert(words.end(), run.frames, run.word);
  TestPlatform().SetInputScript(words);
  int frames = 0;
  for (size_t k = 0; k < words.size(); ++k) {
    // The state before the update; when stopping, the frame that changed it is still counted.
    const int state = GameState;
    UpdateGame();
    ShowFrame();
    ++frames;
    if (stopOnStateChange && GameState != state) break;
  }
  // frames_ adds up over every Play call, so FramesRun and Report give the total.
  frames_ += frames;
  return frames;
}

std::string PlayHarness::State() const {
  return GameState >= StateNone && GameState <= StateQuit ? StateNames[GameState] : "?";
}

std::string PlayHarness::GridRow(int row) const {
  std::string text;
  for (int column = 0; column < GridColumns; ++column) {
    const uint8_t cell = LevelGrid[column + row * GridColumns];
    // EmptyCellByte prints as '.', and every other byte prints as its own character.
    text += cell == EmptyCellByte ? '.' : static_cast<char>(cell);
  }
  return text;
}

std::vector<std::string> PlayHarness::Objects() const {
  std::vector<std::string> list;
  for (const GameObject* object = ObjectList; object; object = object->next) list.push_back(Describe(*object));
  return list;
}

std::vector<std::string> PlayHarness::ObjectsOf(const std::string& typeName) const {
  std::vector<std::string> list;
  for (const std::string& text : Objects())
    if (text.compare(0, typeName.size() + 1, typeName + ' ') == 0) list.push_back(text);
  return list;
}

std::string PlayHarness::Report() const {
  std::ostringstream text;
  text << "after " << frames_ << " frames: state " << State() << ", score " << Score << ", lives "
       << Lives << ", gold left " << GoldCount << ", time " << StageTime << "\nobjects:";
  for (const std::string& object : Objects()) text << ' ' << object << ';';
  text << "\ngrid:\n";
  for (int row = 0; row < GridRows; ++row) text << GridRow(row) << '\n';
  return text.str();
}

void PlayTest::StartPlay(const StagePicture& stage, const PlaySetup& setup) {
  harness = std::make_unique<PlayHarness>(stage, setup);
  // Clears the sounds logged while the harness started the stage, so sound counts cover only play.
  platform.sounds.clear();
}

GameObject* PlayTest::Player() const { return FindObject(ObjPlayer, 1); }
