// Rules of the main edition's sound operations over its effect slots and music player.
#include "main_edition/sound/sample_slots.h"

#include "game/core/game_globals.h"
#include "game/core/platform_ops.h"

// EffectCount advances even when no player can be made, so an effect's id is always its position
// in load order. The stored voices count is kept on the slot but not passed on, because the sample
// is loaded for one voice.
bool SampleSlots::LoadEffect(const char* path, int voices) {
  if (EffectCount < 0 || EffectCount >= SampleSlotCount) return false;
  SampleSlot& slot = slots_[EffectCount++];
  slot.voices = voices;
  slot.player = factory_.NewPlayer();  // replaces what an earlier load left in this slot
  if (slot.player) slot.player->LoadSample(path, 100, false, 1);  // a silent player still holds the id
  return slot.player != nullptr;
}

SoundPlayer* SampleSlots::EffectPlayer(int id) const {
  if (id < 0 || id >= SampleSlotCount) return nullptr;
  return slots_[id].player.get();
}

void SampleSlots::PlayEffect(int id, int volume) {
  if (volume <= 0) return;
  SoundPlayer* player = EffectPlayer(id);
  if (!player) return;
  // With one voice, stopping first makes a replay start the effect again from its beginning.
  StopEffect(id);
  player->SetVolume(volume);
  player->PlaySample();
}

void SampleSlots::StopEffect(int id) {
  if (SoundPlayer* player = EffectPlayer(id)) player->StopSample();
}

void SampleSlots::FreeEffect(int id) {
  if (id < 0 || id >= SampleSlotCount) return;
  slots_[id].player.reset();
}

// With sound disabled this returns before touching anything, so EffectCount keeps its value.
void SampleSlots::FreeAllEffects() {
  if (!SoundEnabled) return;
  for (int id = 0; id < EffectCount && id < SampleSlotCount; ++id) FreeEffect(id);
  EffectCount = 0;
}

// Every slot holding a player gets the volume, whatever EffectCount says.
void SampleSlots::SetEffectsVolume(int volume) {
  for (SampleSlot& slot : slots_) {
    if (slot.player) slot.player->SetVolume(volume);
  }
}

void SampleSlots::LoadMusic() {
  music_ = factory_.NewPlayer();
  if (music_ && !music_->LoadModule(DataPath(MusicModuleName))) FreeMusic();
}

void SampleSlots::FreeMusic() { music_.reset(); }

void SampleSlots::StartMusicTrack() {
  // A track outside the table, such as -1, plays tune 0.
  int track = MusicTrack >= 0 && MusicTrack < MusicTrackCount ? MusicTrack : 0;
  int order = MusicTrackOrder[track];
  StopMusic();
  FreeMusic();
  LoadMusic();  // every start reloads the module from its file
  if (!music_) return;
  music_->StopModule();
  // The stream stays silent from PlayStream until RestartModule has moved it to the tune's order,
  // and only then gets the set volume.
  SetMusicVolume(0);
  music_->PlayStream(true);
  music_->RestartModule(order);
  SetMusicVolume(MusicVolume);
}

void SampleSlots::StopMusic() {
  if (music_) music_->StopModule();
}

void SampleSlots::SetMusicVolume(int volume) {
  if (music_) music_->SetVolume(volume);
}
