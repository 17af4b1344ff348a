// DirectSoundCreate and the DirectSound object: capabilities, cooperative level, speakers and buffer making.
// Every DirectSound object keeps the one SDL audio device open; the last one released closes it.
#include <cstring>

#include "platform/directx/com_object.h"
#include "platform/directx/dsound/dsound_buffer.h"
#include "platform/directx/dsound/sound_layer_hooks.h"
#include "platform/directx/dsound/sound_mixer.h"

const IID IID_IDirectSound = {0x279AFA83, 0x4981, 0x11CE, {0xA5, 0x21, 0x00, 0x20, 0xAF, 0x0B, 0xE5, 0x60}};
const IID IID_IDirectSoundBuffer = {0x279AFA85, 0x4981, 0x11CE, {0xA5, 0x21, 0x00, 0x20, 0xAF, 0x0B, 0xE5, 0x60}};
const IID IID_IDirectSoundNotify = {0xB0210783, 0x89CD, 0x11D0, {0xAF, 0x08, 0x00, 0xA0, 0xC9, 0x25, 0xCD, 0x16}};

namespace platform {
namespace {

// Each object holds one open count on the mixer's device, taken in DirectSoundCreate and given
// back in its destructor.
class DirectSoundObject final : public ComObject<DirectSoundObject, IDirectSound> {
 public:
  HRESULT QueryInterface(REFIID iid, LPVOID* object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    // IDirectSound is the only interface; the caller gets a new reference.
    if (!SameGuid(iid, IID_IDirectSound)) return E_NOINTERFACE;
    AddRef();
    *object = static_cast<IDirectSound*>(this);
    return S_OK;
  }

  HRESULT CreateSoundBuffer(LPCDSBUFFERDESC desc, LPDIRECTSOUNDBUFFER* buffer, LPUNKNOWN outer) override {
    if (outer) return DSERR_NOAGGREGATION;
    // Buffers hold no reference to this object; they are voices of the mixer singleton, which is
    // never destroyed.
    return SoundBuffer::Create(desc, buffer);
  }

  // A software device: no hardware buffers, any rate. DSCAPS_EMULDRIVER stays clear.
  HRESULT GetCaps(LPDSCAPS caps) override {
    if (!caps) return DSERR_INVALIDPARAM;
    DWORD size = caps->dwSize;
    // The size must cover at least dwSize and dwFlags. Only the declared size is copied, so a
    // caller with size 8 gets just those two fields.
    if (size < 2 * sizeof(DWORD)) return DSERR_INVALIDPARAM;
    DSCAPS filled = DSCAPS();
    filled.dwSize = size;
    filled.dwFlags = DSCAPS_PRIMARYMONO | DSCAPS_PRIMARYSTEREO | DSCAPS_PRIMARY8BIT | DSCAPS_PRIMARY16BIT |
                     DSCAPS_CONTINUOUSRATE | DSCAPS_SECONDARYMONO | DSCAPS_SECONDARYSTEREO |
                     DSCAPS_SECONDARY8BIT | DSCAPS_SECONDARY16BIT;
    filled.dwMinSecondarySampleRate = DSBFREQUENCY_MIN;
    filled.dwMaxSecondarySampleRate = DSBFREQUENCY_MAX;
    filled.dwPrimaryBuffers = 1;
    std::memcpy(caps, &filled, size < sizeof(DSCAPS) ? size : sizeof(DSCAPS));
    return DS_OK;
  }

  HRESULT SetCooperativeLevel(HWND, DWORD level) override {
    // Any level in range is accepted, and nothing is stored.
    return level < DSSCL_NORMAL || level > DSSCL_WRITEPRIMARY ? DSERR_INVALIDPARAM : DS_OK;
  }
  HRESULT GetSpeakerConfig(LPDWORD config) override {
    if (!config) return DSERR_INVALIDPARAM;
    *config = speakers;
    return DS_OK;
  }
  HRESULT SetSpeakerConfig(DWORD config) override {
    // Stored unchecked; only GetSpeakerConfig reads it back.
    speakers = config;
    return DS_OK;
  }

 private:
  friend class ComObject<DirectSoundObject, IDirectSound>;
  // Gives back this object's open count; the last one closes the device.
  ~DirectSoundObject() { SoundMixer::Instance().CloseDevice(); }

  DWORD speakers = DSSPEAKER_STEREO;
};

}  // namespace
}  // namespace platform

HRESULT WINAPI DirectSoundCreate(const GUID* device, LPDIRECTSOUND* directSound, LPUNKNOWN outer) {
  if (!directSound) return DSERR_INVALIDPARAM;
  *directSound = nullptr;
  if (outer) return DSERR_NOAGGREGATION;
  // Any non-null device GUID is refused.
  if (device) return DSERR_NODRIVER;  // only the default output exists
  // Checked before the device is opened, so a forced failure leaves the open count unchanged.
  if (platform::SoundHooks().failDirectSoundCreate) return DSERR_NODRIVER;
  // Raises the open count once for each object made; on failure no object is created.
  if (!platform::SoundMixer::Instance().OpenDevice()) return DSERR_NODRIVER;
  *directSound = new platform::DirectSoundObject();
  return DS_OK;
}
