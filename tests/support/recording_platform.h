// The platform operations as a recording double: every draw, sound call, picture load and error box is
// logged, input words come from a script, and files live in a temporary data folder per test.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/core/platform_ops.h"

// One DrawPicture call as the game made it; frame counts the ShowFrame calls made before it.
struct DrawCall {
  PictureHandle source;
  std::string sourceName;  // the name the source was loaded under; "" for none
  PictureHandle target;
  int sourceX, sourceY, destX, destY, width, height;
  bool keyed;
  int frame;
};

enum class SoundOp { LoadEffect, PlayEffect, StopEffect, LoadMusic, StartMusicTrack, StopMusic, SetMusicVolume };

// One sound call. LoadEffect: path and value = voices. PlayEffect: id and value = volume. StopEffect: id.
// SetMusicVolume: value = volume. Unused fields stay "" / 0. Equality ignores frame.
struct SoundCall {
  SoundOp op;
  std::string path;
  int id = 0;
  int value = 0;
  int frame = 0;
};
bool operator==(const SoundCall& a, const SoundCall& b);
std::ostream& operator<<(std::ostream& out, const SoundCall& call);
std::ostream& operator<<(std::ostream& out, const DrawCall& call);

struct PictureLoad {
  std::string name;
  int width, height;
  bool succeeded;
};

class RecordingPlatform {
 public:
  // Forgets every log and picture, clears the input script and makes a fresh, empty data folder.
  void Reset();
  // Removes the data folder and everything in it.
  void RemoveDataFolder();

  const std::filesystem::path& DataFolder() const { return dataFolder_; }

  // Script of input words: ReadInputFlags serves one per call, then 0.
  void SetInputScript(std::vector<uint32_t> words);
  void AppendInput(uint32_t word) { inputScript_.push_back(word); }
  size_t InputLeft() const { return inputScript_.size(); }

  // LoadPicture of this exact name returns none from now on.
  void FailPictureLoad(const std::string& name) { failingPictures_.insert(name); }
  // LoadEffect of a path ending in this text returns false from now on.
  void FailEffectLoad(const std::string& pathEnd) { failingEffects_.push_back(pathEnd); }

  // The name a live handle was loaded under; "" for none or an unknown handle.
  std::string PictureName(PictureHandle picture) const;
  // Names of the pictures loaded and not yet deleted, in load order.
  std::vector<std::string> LivePictureNames() const;
  // Draws whose source was loaded under this name.
  std::vector<DrawCall> DrawsOf(const std::string& name) const;

  std::vector<DrawCall> draws;
  std::vector<SoundCall> sounds;
  std::vector<PictureLoad> pictureLoads;
  std::vector<std::string> deletedPictures;  // names, in deletion order
  std::vector<std::string> errors;           // ReportInternalError messages
  std::vector<std::string> dataPathRequests;
  int framesShown = 0;
  int inputReads = 0;

  // Called by the operations themselves.
  const char* ResolveDataPath(const char* relativeName);
  PictureHandle Load(const char* name, int width, int height);
  void Delete(PictureHandle picture);
  void RecordDraw(const DrawCall& call);
  bool RecordEffectLoad(const char* path, int voices);
  void RecordSound(SoundCall call);
  uint32_t NextInput();

 private:
  std::filesystem::path dataFolder_;
  std::string lastPath_;
  std::deque<uint32_t> inputScript_;
  std::set<std::string> failingPictures_;
  std::vector<std::string> failingEffects_;
  std::map<uintptr_t, std::string> livePictures_;  // handle value -> name
  uintptr_t nextHandle_ = 0x1000;
};

// The one double that the platform operations of the test programs record into.
RecordingPlatform& TestPlatform();

// Files of the data folder, named as the game names them ('/' or '\\' separators).
void WriteDataFile(const std::string& relativeName, const std::string& bytes);
std::optional<std::string> ReadDataFile(const std::string& relativeName);
void RemoveDataFile(const std::string& relativeName);
