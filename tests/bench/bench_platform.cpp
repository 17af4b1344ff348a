// Platform and edition operations that do nothing, so the benchmark times the rules alone; files live
// in one temporary folder that DataPath resolves into.
#include "tests/bench/bench_platform.h"

#include <string>

#include "game/core/platform_ops.h"

namespace {
std::string folder = "/tmp";
std::string lastPath;
}  // namespace

void SetBenchDataFolder(const char* path) { folder = path; }

const char* DataPath(const char* relativeName) {
  lastPath = folder + "/" + (relativeName ? relativeName : "");
  return lastPath.c_str();
}

PictureHandle LoadPicture(void*, const char*, int, int) { return nullptr; }
bool DrawPicture(PictureHandle, PictureHandle, int, int, int, int, int, int, bool) { return true; }
void DeletePicture(PictureHandle) {}
void ShowFrame() {}
int ReportInternalError(const char*) { return 0; }
uint32_t ReadInputFlags() { return 0; }
bool LoadEffect(const char*, int) { return true; }
void PlayEffect(int, int) {}
void StopEffect(int) {}
void LoadMusic() {}
void StartMusicTrack() {}
void StopMusic() {}
void SetMusicVolume(int) {}
void SetEffectsVolume(int) {}
void ClearFrameView() {}
bool ScanTypedLetters() { return false; }
void SubmitOnlineScore(const char*, int32_t) {}
