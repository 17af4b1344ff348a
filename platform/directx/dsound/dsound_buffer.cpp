// DirectSound buffers: their checks and refusals, cursors, locks and controls over the mixer's voice.
#include "platform/directx/dsound/dsound_buffer.h"

#include <algorithm>
#include <cstring>

#include "platform/directx/dsound/sound_layer_hooks.h"

namespace platform {
namespace {

// All buffer state is read and written under this mutex, the same one the audio callback holds
// while it mixes.
std::mutex& MixLock() { return SoundMixer::Instance().Mutex(); }

// A lock can fail with the buffer lost, or by the test hook.
bool TakeInjectedLockFailure() {
  std::atomic<int>& failing = SoundHooks().failingLocks;
  int left = failing.load();
  // Decrements only while positive; a failed exchange reloads left and retries. With failingLocks
  // at 2, two Lock calls fail and the third goes on.
  while (left > 0 && !failing.compare_exchange_weak(left, left - 1)) {
  }
  return left > 0;
}

}  // namespace

SoundBuffer::SoundBuffer(DWORD flags, bool primary) : flags(flags), primary(primary) {}

SoundBuffer::~SoundBuffer() {
  // The primary buffer was never added to the mixer, so there is nothing to remove. A secondary
  // one is removed under the lock so the callback cannot read its voice after it is freed.
  if (primary) return;
  std::lock_guard<std::mutex> lock(MixLock());
  SoundMixer::Instance().Remove(&voice);
}

HRESULT SoundBuffer::Create(LPCDSBUFFERDESC desc, LPDIRECTSOUNDBUFFER* result) {
  if (!result) return DSERR_INVALIDPARAM;
  *result = nullptr;
  // The size must be exactly that of DSBUFFERDESC1; any larger description is refused.
  if (!desc || desc->dwSize != sizeof(DSBUFFERDESC1)) return DSERR_INVALIDPARAM;
  bool primary = (desc->dwFlags & DSBCAPS_PRIMARYBUFFER) != 0;
  if (primary) {
    // The primary buffer takes no size and no format at creation.
    if (desc->dwBufferBytes != 0 || desc->lpwfxFormat) return DSERR_INVALIDPARAM;
    SoundBuffer* buffer = new SoundBuffer(desc->dwFlags, true);
    // A default of 16-bit stereo at 44100 Hz until SetFormat. The primary's voice is never added
    // to the mixer, so it never plays.
    buffer->voice.format = {WAVE_FORMAT_PCM, 2, 44100, 44100 * 4, 4, 16, 0};
    *result = buffer;
    return DS_OK;
  }
  if (!desc->lpwfxFormat) return DSERR_INVALIDPARAM;
  if (desc->dwBufferBytes < DSBSIZE_MIN || desc->dwBufferBytes > DSBSIZE_MAX) return DSERR_INVALIDPARAM;
  WAVEFORMATEX format = *desc->lpwfxFormat;
  // The copy drops any extra format bytes, so only the plain PCM fields are checked and stored.
  format.cbSize = 0;
  if (!IsMixableFormat(format)) return DSERR_BADFORMAT;
  SoundBuffer* buffer = new SoundBuffer(desc->dwFlags, false);
  buffer->voice.format = format;
  // Starts as silence: 0x80 is the midpoint of unsigned 8-bit samples and 0 that of signed 16-bit
  // ones.
  buffer->voice.data->assign(desc->dwBufferBytes, format.wBitsPerSample == 8 ? 0x80 : 0);
  {
    std::lock_guard<std::mutex> lock(MixLock());
    // Added only once fully set up, so the callback never sees a half-made voice.
    SoundMixer::Instance().Add(&buffer->voice);
  }
  *result = buffer;
  return DS_OK;
}

HRESULT SoundBuffer::QueryInterface(REFIID iid, LPVOID* object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (SameGuid(iid, IID_IDirectSoundBuffer)) {
    AddRef();
    *object = static_cast<IDirectSoundBuffer*>(this);
    return S_OK;
  }
  // The new notify object starts with one reference of its own and takes one on this buffer, so
  // this buffer is not AddRef'd here.
  if (SameGuid(iid, IID_IDirectSoundNotify) && !primary &&
      (flags & DSBCAPS_CTRLPOSITIONNOTIFY)) {
    *object = MakeSoundNotify(this);
    return S_OK;
  }
  return E_NOINTERFACE;
}

DWORD SoundBuffer::WriteCursor() const {
  DWORD size = DWORD(voice.data->size());
  // The lead is one mixing period, about 23 ms of this buffer's data.
  DWORD lead = voice.playing ? (voice.format.nAvgBytesPerSec / 43 / voice.format.nBlockAlign + 1) *
                                   voice.format.nBlockAlign
                             : 0;
  // An empty buffer gives 0, which avoids a modulo by zero. For example, 22050 Hz 16-bit mono has
  // 44100 bytes per second and a block of 2: 44100 / 43 = 1025, / 2 = 512, + 1 = 513 frames, so
  // the lead is 1026 bytes. Stopped, the write cursor equals the play cursor.
  return size ? (voice.PlayByte() + lead) % size : 0;
}

HRESULT SoundBuffer::GetCurrentPosition(LPDWORD playCursor, LPDWORD writeCursor) {
  std::lock_guard<std::mutex> lock(MixLock());
  if (playCursor) *playCursor = voice.PlayByte();
  if (writeCursor) *writeCursor = WriteCursor();
  return DS_OK;
}

HRESULT SoundBuffer::GetFormat(LPWAVEFORMATEX format, DWORD sizeAllocated, LPDWORD sizeWritten) {
  DWORD size = DWORD(sizeof(WAVEFORMATEX));
  // A null format asks only for the size needed.
  if (!format) {
    if (!sizeWritten) return DSERR_INVALIDPARAM;
    *sizeWritten = size;
    return DS_OK;
  }
  if (sizeAllocated < size) return DSERR_INVALIDPARAM;
  std::lock_guard<std::mutex> lock(MixLock());
  *format = voice.format;
  if (sizeWritten) *sizeWritten = size;
  return DS_OK;
}

HRESULT SoundBuffer::GetVolume(LPLONG out) {
  if (!out) return DSERR_INVALIDPARAM;
  if (!(flags & DSBCAPS_CTRLVOLUME)) return DSERR_CONTROLUNAVAIL;
  std::lock_guard<std::mutex> lock(MixLock());
  *out = volume;
  return DS_OK;
}

HRESULT SoundBuffer::GetPan(LPLONG out) {
  if (!out) return DSERR_INVALIDPARAM;
  if (!(flags & DSBCAPS_CTRLPAN)) return DSERR_CONTROLUNAVAIL;
  std::lock_guard<std::mutex> lock(MixLock());
  *out = pan;
  return DS_OK;
}

HRESULT SoundBuffer::GetFrequency(LPDWORD out) {
  if (!out) return DSERR_INVALIDPARAM;
  if (!(flags & DSBCAPS_CTRLFREQUENCY)) return DSERR_CONTROLUNAVAIL;
  std::lock_guard<std::mutex> lock(MixLock());
  *out = voice.frequency ? voice.frequency : voice.format.nSamplesPerSec;
  return DS_OK;
}

HRESULT SoundBuffer::GetStatus(LPDWORD status) {
  if (!status) return DSERR_INVALIDPARAM;
  std::lock_guard<std::mutex> lock(MixLock());
  *status = (voice.playing ? DSBSTATUS_PLAYING : 0) | (voice.playing && voice.looping ? DSBSTATUS_LOOPING : 0) |
            (voice.lost ? DSBSTATUS_BUFFERLOST : 0);
  return DS_OK;
}

HRESULT SoundBuffer::Lock(DWORD offset, DWORD bytes, LPVOID* part1, LPDWORD bytes1, LPVOID* part2,
                          LPDWORD bytes2, DWORD lockFlags) {
  if (!part1 || !bytes1) return DSERR_INVALIDPARAM;
  *part1 = nullptr;
  *bytes1 = 0;
  // Every output is cleared first, so any failure below leaves null pointers and zero counts.
  if (part2) *part2 = nullptr;
  if (bytes2) *bytes2 = 0;
  if (primary) return DSERR_PRIOLEVELNEEDED;
  std::lock_guard<std::mutex> lock(MixLock());
  if (voice.lost) return DSERR_BUFFERLOST;
  // Only one lock is held at a time; a second Lock before Unlock is refused.
  if (locked) return DSERR_INVALIDCALL;
  // Checked after the state checks, so only a lock that would otherwise succeed uses up an
  // injected failure.
  if (TakeInjectedLockFailure()) return DSERR_BUFFERLOST;
  DWORD size = DWORD(voice.data->size());
  if (lockFlags & DSBLOCK_FROMWRITECURSOR) offset = WriteCursor();
  if (lockFlags & DSBLOCK_ENTIREBUFFER) bytes = size;
  if (offset >= size || bytes == 0 || bytes > size) return DSERR_INVALIDPARAM;
  // The part past the end wraps to the start. With size 1000, offset 900 and bytes 300, first is
  // 100 and second is 200, read from byte 0.
  DWORD first = std::min(bytes, size - offset);
  DWORD second = bytes - first;
  // A wrapping region needs both second-part outputs.
  if (second > 0 && (!part2 || !bytes2)) return DSERR_INVALIDPARAM;
  // Built from the buffer's bytes, so the copy is not first cleared.
  const uint8_t* bytesOf = voice.data->data();
  lockCopy.assign(bytesOf + offset, bytesOf + offset + first);
  lockCopy.insert(lockCopy.end(), bytesOf, bytesOf + second);
  locked = true;
  lockOffset = offset;
  lockBytes1 = first;
  *part1 = lockCopy.data();
  *bytes1 = first;
  if (second) {
    *part2 = lockCopy.data() + first;
    *bytes2 = second;
  }
  return DS_OK;
}

HRESULT SoundBuffer::Unlock(LPVOID part1, DWORD bytes1, LPVOID part2, DWORD bytes2) {
  std::lock_guard<std::mutex> lock(MixLock());
  // The first pointer must be exactly the one Lock returned.
  if (!locked || part1 != lockCopy.data()) return DSERR_INVALIDPARAM;
  // Only the bytes the caller says it wrote are written back, never more than it was given.
  DWORD first = std::min(bytes1, lockBytes1);
  std::memcpy(voice.data->data() + lockOffset, lockCopy.data(), first);
  // The second part is written back only when part2 points right after the first part; it goes to
  // the start of the buffer.
  if (part2 == lockCopy.data() + lockBytes1) {
    DWORD second = std::min<DWORD>(bytes2, DWORD(lockCopy.size()) - lockBytes1);
    std::memcpy(voice.data->data(), lockCopy.data() + lockBytes1, second);
  }
  // A whole effect is locked once to load it; keeping the copy would hold it twice.
  std::vector<uint8_t>().swap(lockCopy);
  locked = false;
  return DS_OK;
}

HRESULT SoundBuffer::Play(DWORD, DWORD, DWORD playFlags) {
  // Playing the primary buffer succeeds with no effect.
  if (primary) return DS_OK;
  std::lock_guard<std::mutex> lock(MixLock());
  if (voice.lost) return DSERR_BUFFERLOST;
  voice.playing = true;
  // Play on a playing buffer keeps its position and only updates looping.
  voice.looping = (playFlags & DSBPLAY_LOOPING) != 0;
  return DS_OK;
}

HRESULT SoundBuffer::Stop() {
  std::lock_guard<std::mutex> lock(MixLock());
  // The position is kept, so a later Play resumes from it.
  voice.playing = false;
  return DS_OK;
}

HRESULT SoundBuffer::SetCurrentPosition(DWORD position) {
  if (primary) return DSERR_INVALIDCALL;
  std::lock_guard<std::mutex> lock(MixLock());
  if (position >= voice.data->size()) return DSERR_INVALIDPARAM;
  // With a block of 4, position 10 gives frame 2, which starts at byte 8.
  voice.frame = double(position / voice.format.nBlockAlign);  // a byte inside a frame reads from its start
  return DS_OK;
}

HRESULT SoundBuffer::SetFormat(LPCWAVEFORMATEX format) {
  // Only the primary buffer takes a new format. Its voice is never mixed, so the change is seen
  // only through GetFormat.
  if (!primary) return DSERR_INVALIDCALL;
  if (!format) return DSERR_INVALIDPARAM;
  WAVEFORMATEX copy = *format;
  copy.cbSize = 0;
  if (!IsMixableFormat(copy)) return DSERR_BADFORMAT;
  std::lock_guard<std::mutex> lock(MixLock());
  voice.format = copy;
  return DS_OK;
}

HRESULT SoundBuffer::SetVolume(LONG value) {
  if (!(flags & DSBCAPS_CTRLVOLUME)) return DSERR_CONTROLUNAVAIL;
  if (value < DSBVOLUME_MIN || value > DSBVOLUME_MAX) return DSERR_INVALIDPARAM;
  std::lock_guard<std::mutex> lock(MixLock());
  volume = value;
  // The gains are recomputed from both stored values, so volume and pan combine.
  SetVoiceGains(voice, volume, pan);
  return DS_OK;
}

HRESULT SoundBuffer::SetPan(LONG value) {
  if (!(flags & DSBCAPS_CTRLPAN)) return DSERR_CONTROLUNAVAIL;
  if (value < DSBPAN_LEFT || value > DSBPAN_RIGHT) return DSERR_INVALIDPARAM;
  std::lock_guard<std::mutex> lock(MixLock());
  pan = value;
  SetVoiceGains(voice, volume, pan);
  return DS_OK;
}

HRESULT SoundBuffer::SetFrequency(DWORD frequency) {
  if (!(flags & DSBCAPS_CTRLFREQUENCY) || primary) return DSERR_CONTROLUNAVAIL;
  // DSBFREQUENCY_ORIGINAL stores 0, which makes the mixer and GetFrequency use the format's rate
  // again.
  if (frequency != DSBFREQUENCY_ORIGINAL && (frequency < DSBFREQUENCY_MIN || frequency > DSBFREQUENCY_MAX))
    return DSERR_INVALIDPARAM;
  std::lock_guard<std::mutex> lock(MixLock());
  voice.frequency = frequency;
  return DS_OK;
}

HRESULT SoundBuffer::Restore() {
  std::lock_guard<std::mutex> lock(MixLock());
  voice.lost = false;  // the contents are kept
  return DS_OK;
}

HRESULT SoundBuffer::SetNotifications(DWORD count, LPCDSBPOSITIONNOTIFY positions) {
  if (count > 0 && !positions) return DSERR_INVALIDPARAM;
  std::lock_guard<std::mutex> lock(MixLock());
  if (voice.playing) return DSERR_INVALIDCALL;
  DWORD size = DWORD(voice.data->size());
  // A count of 0 clears the list.
  if (count > size) return DSERR_INVALIDPARAM;  // more marks than bytes cannot be meant
  // Every entry is checked before any is stored, so a refusal leaves the previous list in place.
  for (DWORD i = 0; i < count; ++i) {
    if (positions[i].dwOffset != DSBPN_OFFSETSTOP && positions[i].dwOffset >= size) return DSERR_INVALIDPARAM;
    if (!positions[i].hEventNotify) return DSERR_INVALIDPARAM;
  }
  voice.notifications.assign(positions, positions + count);
  return DS_OK;
}

}  // namespace platform
