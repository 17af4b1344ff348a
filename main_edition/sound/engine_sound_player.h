// The main edition's SoundPlayer: its sound rules (SampleSlots) played through the engine's
// KSoundPlayer, one engine player per effect and one for the music.
#pragma once

#include <memory>

#include "engine/sound/sound_player.h"
#include "main_edition/sound/sample_slots.h"

class EngineSoundPlayer : public SoundPlayer {
 public:
  bool LoadSample(const char* path, int volume, bool loop, int voices) override;
  void PlaySample() override { player.PlaySample(); }
  void StopSample() override { player.StopSample(); }
  bool LoadModule(const char* path) override { return player.LoadModule(path); }
  void PlayStream(bool loop) override { player.PlayStream(loop); }
  void StopModule() override { player.StopModule(); }
  void RestartModule(int order) override { player.RestartModule(order); }
  void SetVolume(int volume) override { player.SetVolume(volume); }

 private:
  KSoundPlayer player;
};

class EngineSoundPlayerFactory : public SoundPlayerFactory {
 public:
  std::unique_ptr<SoundPlayer> NewPlayer() override { return std::make_unique<EngineSoundPlayer>(); }
};
