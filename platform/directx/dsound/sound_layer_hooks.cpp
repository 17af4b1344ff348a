// Storage of the sound layer's test switches.
#include "platform/directx/dsound/sound_layer_hooks.h"

namespace platform {

SoundLayerHooks& SoundHooks() {
  static SoundLayerHooks hooks;
  return hooks;
}

}  // namespace platform
