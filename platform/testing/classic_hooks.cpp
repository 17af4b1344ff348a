// The classic layer's test hooks over the layer's own switches.
#include "platform/testing/classic_hooks.h"

#include "platform/directx/ddraw/ddraw_video_memory.h"

namespace test_hooks {

void SetSurfaceMemoryBudget(int64_t videoBytes, int64_t systemBytes) {
  platform::SurfaceBudget().videoBytes = videoBytes;
  platform::SurfaceBudget().systemBytes = systemBytes;
}

}  // namespace test_hooks
