// Storage of the layer's test switches and of the last presented frames.
#include "platform/win32/layer_hooks.h"

namespace platform {

LayerHooks& Hooks() {
  static LayerHooks hooks;
  return hooks;
}

CapturedFrame& LastRenderedFrame() {
  static CapturedFrame frame;
  return frame;
}

CapturedFrame& LastWindowFrame() {
  static CapturedFrame frame;
  return frame;
}

}  // namespace platform
