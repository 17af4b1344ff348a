// The one conversion the engine player needs: the game counts voices as int, the engine as 16 bits.
#include "main_edition/sound/engine_sound_player.h"

bool EngineSoundPlayer::LoadSample(const char* path, int volume, bool loop, int voices) {
  short engineVoices = short(voices < 0 ? 0 : (voices > KSoundPlayer::MaxVoices ? KSoundPlayer::MaxVoices : voices));
  return player.LoadSample(path, volume, loop, engineVoices);
}
