// The main edition's effect slots and music player over an abstract sound player, so that the rules of
// its sound operations (mute at volume 0, restart on replay, the order of a tune change) are testable
// without sound; EngineSoundPlayer backs SoundPlayer with the engine's KSoundPlayer.
#pragma once

#include <memory>

#include "game/sound/sound_table.h"

// One sound: a sample with its voices, or a streamed music module.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual bool LoadSample(const char* path, int volume, bool loop, int voices) = 0;
  virtual void PlaySample() = 0;
  virtual void StopSample() = 0;
  virtual bool LoadModule(const char* path) = 0;
  virtual void PlayStream(bool loop) = 0;
  virtual void StopModule() = 0;
  virtual void RestartModule(int order) = 0;
  virtual void SetVolume(int volume) = 0;
};

class SoundPlayerFactory {
 public:
  virtual ~SoundPlayerFactory() = default;
  // A new, empty player; none when it cannot be made.
  virtual std::unique_ptr<SoundPlayer> NewPlayer() = 0;
};

struct SampleSlot {
  int voices = 0;
  std::unique_ptr<SoundPlayer> player;  // none when the slot is empty
};

// The edition's sound state: one slot per effect id (filled in EffectCount order) and the music player.
class SampleSlots {
 public:
  explicit SampleSlots(SoundPlayerFactory& factory) : factory_(factory) {}

  // Fills slot EffectCount; false when all slots are used or no player could be made. The sample is
  // decoded for one voice: the effect plays on one voice and restarts when played again.
  bool LoadEffect(const char* path, int voices);
  // Volume 0 or below plays nothing and stops nothing.
  void PlayEffect(int id, int volume);
  void StopEffect(int id);
  void FreeEffect(int id);
  void FreeAllEffects();
  void SetEffectsVolume(int volume);

  // The module at DataPath(MusicModuleName); no player when it fails to load.
  void LoadMusic();
  void FreeMusic();
  // Plays tune MusicTrack from its start, looping: stop, free, reload, restart at the tune's order.
  void StartMusicTrack();
  void StopMusic();
  void SetMusicVolume(int volume);

  const SampleSlot& Slot(int id) const { return slots_[id]; }
  bool HasMusic() const { return music_ != nullptr; }

 private:
  SoundPlayer* EffectPlayer(int id) const;

  SoundPlayerFactory& factory_;
  SampleSlot slots_[SampleSlotCount];
  std::unique_ptr<SoundPlayer> music_;
};
