// The recording double's bookkeeping and the fourteen platform operations that feed it.
#include "tests/support/recording_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The fallback "?" covers a value outside the enum.
const char* SoundOpName(SoundOp op) {
  switch (op) {
    case SoundOp::LoadEffect: return "LoadEffect";
    case SoundOp::PlayEffect: return "PlayEffect";
    case SoundOp::StopEffect: return "StopEffect";
    case SoundOp::LoadMusic: return "LoadMusic";
    case SoundOp::StartMusicTrack: return "StartMusicTrack";
    case SoundOp::StopMusic: return "StopMusic";
    case SoundOp::SetMusicVolume: return "SetMusicVolume";
  }
  return "?";
}

// Turns Windows separators into '/', so "mosk\\e1s1.pak" becomes "mosk/e1s1.pak".
std::string WithSlashes(std::string name) {
  std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}

// False when end is longer than text; an empty end matches every text.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The name is resolved inside the current test's data folder.
fs::path DataFilePath(const std::string& relativeName) {
  return TestPlatform().DataFolder() / WithSlashes(relativeName);
}

}  // namespace

// frame is left out, so a test can compare expected calls without knowing the frame each one came
// on.
bool operator==(const SoundCall& a, const SoundCall& b) {
  return a.op == b.op && a.path == b.path && a.id == b.id && a.value == b.value;
}

std::ostream& operator<<(std::ostream& out, const SoundCall& call) {
  return out << SoundOpName(call.op) << "(path \"" << call.path << "\", id " << call.id << ", value "
             << call.value << ", frame " << call.frame << ")";
}

std::ostream& operator<<(std::ostream& out, const DrawCall& call) {
  return out << "Draw(\"" << call.sourceName << "\" " << call.sourceX << "," << call.sourceY << " "
             << call.width << "x" << call.height << " -> " << call.destX << "," << call.destY
             << (call.keyed ? " keyed" : " opaque") << ", frame " << call.frame << ")";
}

// The old folder is removed before the reassignment, because the reassignment empties dataFolder_
// and would leave that folder on disk; it also restarts handles at 0x1000.
void RecordingPlatform::Reset() {
  RemoveDataFolder();
  *this = RecordingPlatform();
  // A folder no other test process has: creating one fails on a name that is taken (the Windows build
  // has no mkdtemp).
  std::random_device entropy;
  std::error_code error;
  // Tries up to 100 random names; create_directory returns false for a name that exists, so a
  // taken name moves on to the next try.
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path folder = fs::temp_directory_path() / ("quarvel-test-" + std::to_string(entropy()));
    if (fs::create_directory(folder, error)) {
      dataFolder_ = folder.string();
      return;
    }
  }
  ADD_FAILURE() << "cannot make a temporary data folder";
}

void RecordingPlatform::RemoveDataFolder() {
  // An empty path means there is nothing to remove, for instance on a second call; removal errors
  // are ignored.
  if (dataFolder_.empty()) return;
  std::error_code ignored;
  fs::remove_all(dataFolder_, ignored);
  dataFolder_.clear();
}

void RecordingPlatform::SetInputScript(std::vector<uint32_t> words) {
  // Replaces every word left from an earlier script.
  inputScript_.assign(words.begin(), words.end());
}

std::string RecordingPlatform::PictureName(PictureHandle picture) const {
  // The handle's pointer value is the key, so unknown or deleted handles give "".
  auto found = livePictures_.find(reinterpret_cast<uintptr_t>(picture));
  return found == livePictures_.end() ? std::string() : found->second;
}

std::vector<std::string> RecordingPlatform::LivePictureNames() const {
  std::vector<std::string> names;
  for (const auto& [handle, name] : livePictures_) names.push_back(name);  // handles grow with load order
  return names;
}

std::vector<DrawCall> RecordingPlatform::DrawsOf(const std::string& name) const {
  std::vector<DrawCall> found;
  std::copy_if(draws.begin(), draws.end(), std::back_inserter(found),
               [&](const DrawCall& call) { return call.sourceName == name; });
  return found;
}

const char* RecordingPlatform::ResolveDataPath(const char* relativeName) {
  // The name is logged after its slashes are turned, and only then is one leading '/' dropped; the
  // pointer returned points into lastPath_, so it stays valid only until the next call.
  std::string name = WithSlashes(relativeName ? relativeName : "");
  dataPathRequests.push_back(name);
  if (!name.empty() && name.front() == '/') name.erase(0, 1);
  lastPath_ = dataFolder_.string() + "/" + name;
  return lastPath_.c_str();
}

PictureHandle RecordingPlatform::Load(const char* name, int width, int height) {
  std::string text = name ? name : "";
  // Failed loads are logged too, with succeeded false, and return nullptr without using up a
  // handle number.
  bool succeeded = failingPictures_.count(text) == 0;
  pictureLoads.push_back({text, width, height, succeeded});
  if (!succeeded) return nullptr;
  uintptr_t handle = nextHandle_++;  // never reused, so a stale handle stays recognisable
  livePictures_[handle] = text;
  return reinterpret_cast<PictureHandle>(handle);
}

void RecordingPlatform::Delete(PictureHandle picture) {
  // Null is ignored; a handle that was never loaded or was already deleted fails the test and
  // changes nothing.
  if (picture == nullptr) return;
  auto found = livePictures_.find(reinterpret_cast<uintptr_t>(picture));
  if (found == livePictures_.end()) {
    ADD_FAILURE() << "DeletePicture of a handle that is not live";
    return;
  }
  deletedPictures.push_back(found->second);
  livePictures_.erase(found);
}

void RecordingPlatform::RecordDraw(const DrawCall& call) {
  // A source that is not null but has no name was never loaded or was deleted; the draw is logged
  // anyway.
  if (call.source != nullptr && call.sourceName.empty()) ADD_FAILURE() << "DrawPicture of a dead handle";
  draws.push_back(call);
}

bool RecordingPlatform::RecordEffectLoad(const char* path, int voices) {
  std::string text = path ? path : "";
  // The load is logged even when it fails; it fails when the path ends in any registered text, so
  // failing "hit.wav" fails "sound/hit.wav".
  RecordSound({SoundOp::LoadEffect, text, 0, voices});
  return std::none_of(failingEffects_.begin(), failingEffects_.end(),
                      [&](const std::string& end) { return EndsWith(text, end); });
}

void RecordingPlatform::RecordSound(SoundCall call) {
  // The frame is stamped here with the number of ShowFrame calls so far.
  call.frame = framesShown;
  sounds.push_back(std::move(call));
}

uint32_t RecordingPlatform::NextInput() {
  // Every read is counted, including those past the script's end, which yield 0.
  ++inputReads;
  if (inputScript_.empty()) return 0;
  uint32_t word = inputScript_.front();
  inputScript_.pop_front();
  return word;
}

RecordingPlatform& TestPlatform() {
  // Lives for the whole process, so each test's Reset is what gives it a fresh state.
  static RecordingPlatform platform;
  return platform;
}

void WriteDataFile(const std::string& relativeName, const std::string& bytes) {
  fs::path path = DataFilePath(relativeName);
  std::error_code ignored;
  // The parent folders are made first, so "mosk/e1s1.pak" can be written into an empty folder;
  // trunc replaces any old content.
  fs::create_directories(path.parent_path(), ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

std::optional<std::string> ReadDataFile(const std::string& relativeName) {
  std::ifstream in(DataFilePath(relativeName), std::ios::binary);
  // nullopt when the file cannot be opened, a missing file for instance; otherwise the whole
  // content is returned as bytes.
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void RemoveDataFile(const std::string& relativeName) {
  std::error_code ignored;
  // Errors are ignored, so removing a missing file does nothing.
  fs::remove(DataFilePath(relativeName), ignored);
}

// The platform operations of the test programs.

const char* DataPath(const char* relativeName) { return TestPlatform().ResolveDataPath(relativeName); }

// The first argument is ignored; loads are recorded by name and size.
PictureHandle LoadPicture(void*, const char* name, int width, int height) {
  return TestPlatform().Load(name, width, height);
}

bool DrawPicture(PictureHandle source, PictureHandle target, int sourceX, int sourceY, int destX, int destY,
                 int width, int height, bool keyed) {
  RecordingPlatform& platform = TestPlatform();
  // The name is looked up at draw time, so a draw from a deleted handle records "".
  platform.RecordDraw({source, platform.PictureName(source), target, sourceX, sourceY, destX, destY, width,
                       height, keyed, platform.framesShown});
  return true;
}

void DeletePicture(PictureHandle picture) { TestPlatform().Delete(picture); }

void ShowFrame() { ++TestPlatform().framesShown; }

int ReportInternalError(const char* message) {
  // A null message is logged as "".
  TestPlatform().errors.push_back(message ? message : "");
  return 0;
}

uint32_t ReadInputFlags() { return TestPlatform().NextInput(); }

bool LoadEffect(const char* path, int voices) { return TestPlatform().RecordEffectLoad(path, voices); }
// Fields not given keep their defaults, so StopEffect logs value 0, and the three music calls log
// id 0 and value 0.
void PlayEffect(int id, int volume) { TestPlatform().RecordSound({SoundOp::PlayEffect, "", id, volume}); }
void StopEffect(int id) { TestPlatform().RecordSound({SoundOp::StopEffect, "", id}); }
void LoadMusic() { TestPlatform().RecordSound({SoundOp::LoadMusic, ""}); }
void StartMusicTrack() { TestPlatform().RecordSound({SoundOp::StartMusicTrack, ""}); }
void StopMusic() { TestPlatform().RecordSound({SoundOp::StopMusic, ""}); }
void SetMusicVolume(int volume) { TestPlatform().RecordSound({SoundOp::SetMusicVolume, "", 0, volume}); }
