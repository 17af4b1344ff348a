// Surface memory in use, per kind, checked against the budgets.
#include "platform/directx/ddraw/ddraw_video_memory.h"

namespace platform {
namespace {

int64_t used[2] = {0, 0};  // system, video

}  // namespace

SurfaceMemoryBudget& SurfaceBudget() {
  static SurfaceMemoryBudget budget;
  return budget;
}

bool ReserveSurfaceMemory(bool video, size_t bytes) {
  int64_t limit = video ? SurfaceBudget().videoBytes : SurfaceBudget().systemBytes;
  if (limit >= 0 && used[video] + int64_t(bytes) > limit) return false;
  used[video] += int64_t(bytes);
  return true;
}

void ReleaseSurfaceMemory(bool video, size_t bytes) { used[video] -= int64_t(bytes); }

}  // namespace platform
