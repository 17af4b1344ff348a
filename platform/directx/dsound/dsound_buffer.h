// A DirectSound buffer of our layer: a secondary buffer is a voice of the software mixer; the primary
// buffer only keeps its format and controls, since the mixer's output stands in for it.
#pragma once
#include <vector>

#include <dsound.h>

#include "platform/directx/com_object.h"
#include "platform/directx/dsound/sound_mixer.h"

namespace platform {

class SoundBuffer final : public ComObject<SoundBuffer, IDirectSoundBuffer> {
 public:
  // Checks the description; on success *result is a new buffer with one reference.
  static HRESULT Create(LPCDSBUFFERDESC desc, LPDIRECTSOUNDBUFFER* result);

  HRESULT QueryInterface(REFIID iid, LPVOID* object) override;

  HRESULT GetCurrentPosition(LPDWORD playCursor, LPDWORD writeCursor) override;
  HRESULT GetFormat(LPWAVEFORMATEX format, DWORD sizeAllocated, LPDWORD sizeWritten) override;
  HRESULT GetVolume(LPLONG volume) override;
  HRESULT GetPan(LPLONG pan) override;
  HRESULT GetFrequency(LPDWORD frequency) override;
  HRESULT GetStatus(LPDWORD status) override;
  HRESULT Lock(DWORD offset, DWORD bytes, LPVOID* part1, LPDWORD bytes1, LPVOID* part2, LPDWORD bytes2,
               DWORD flags) override;
  HRESULT Play(DWORD reserved1, DWORD priority, DWORD flags) override;
  HRESULT SetCurrentPosition(DWORD position) override;
  HRESULT SetFormat(LPCWAVEFORMATEX format) override;
  HRESULT SetVolume(LONG volume) override;
  HRESULT SetPan(LONG pan) override;
  HRESULT SetFrequency(DWORD frequency) override;
  HRESULT Stop() override;
  HRESULT Unlock(LPVOID part1, DWORD bytes1, LPVOID part2, DWORD bytes2) override;
  HRESULT Restore() override;

  // For the notification interface: replaces the positions; refused while playing.
  HRESULT SetNotifications(DWORD count, LPCDSBPOSITIONNOTIFY positions);

 private:
  friend class ComObject<SoundBuffer, IDirectSoundBuffer>;
  SoundBuffer(DWORD flags, bool primary);
  ~SoundBuffer();
  // Where it is safe to write: one mixing period ahead of the play cursor while playing; mixer locked.
  DWORD WriteCursor() const;

  const DWORD flags;
  const bool primary;
  MixVoice voice;  // guarded by the mixer's mutex
  LONG volume = DSBVOLUME_MAX;
  LONG pan = DSBPAN_CENTER;
  // Lock hands out a copy of the region, which Unlock writes back: the mixer never reads bytes being written.
  bool locked = false;
  DWORD lockOffset = 0;
  DWORD lockBytes1 = 0;
  std::vector<uint8_t> lockCopy;
};

}  // namespace platform

namespace platform {

// The notification interface of a buffer made with DSBCAPS_CTRLPOSITIONNOTIFY; it holds a reference to it.
IDirectSoundNotify* MakeSoundNotify(SoundBuffer* owner);

}  // namespace platform
