// The main edition's sound operations: its effect slots and music player over the engine's
// KSoundPlayer. All calls come from the main thread; the music streams on the engine's own thread.
#include "main_edition/sound/sound_ops.h"

#include "game/core/platform_ops.h"
#include "game/sound/sound_table.h"
#include "main_edition/sound/engine_sound_player.h"
#include "main_edition/sound/sample_slots.h"

namespace {

SampleSlots& Slots() {
  static EngineSoundPlayerFactory factory;
  static SampleSlots slots(factory);
  return slots;
}

}  // namespace

bool LoadEffect(const char* path, int voices) { return Slots().LoadEffect(path, voices); }
void PlayEffect(int id, int volume) { Slots().PlayEffect(id, volume); }
void StopEffect(int id) { Slots().StopEffect(id); }
void SetEffectsVolume(int volume) { Slots().SetEffectsVolume(volume); }
void FreeAllEffects() { Slots().FreeAllEffects(); }

void LoadMusic() { Slots().LoadMusic(); }
void FreeMusic() { Slots().FreeMusic(); }
void StartMusicTrack() { Slots().StartMusicTrack(); }
void StopMusic() { Slots().StopMusic(); }
void SetMusicVolume(int volume) { Slots().SetMusicVolume(volume); }
