// The position-notification interface of a DirectSound buffer: a counted object that forwards to its buffer.
#include "platform/directx/com_object.h"
#include "platform/directx/dsound/dsound_buffer.h"

namespace platform {
namespace {

class SoundNotify final : public ComObject<SoundNotify, IDirectSoundNotify> {
 public:
  // The reference on the buffer keeps it alive as long as this interface; the destructor gives it
  // back.
  explicit SoundNotify(SoundBuffer* owner) : owner(owner) { owner->AddRef(); }

  HRESULT QueryInterface(REFIID iid, LPVOID* object) override {
    if (!object) return E_POINTER;
    if (SameGuid(iid, IID_IDirectSoundNotify)) {
      AddRef();
      *object = static_cast<IDirectSoundNotify*>(this);
      return S_OK;
    }
    // Other IIDs go to the buffer, so asking for IDirectSoundBuffer returns the buffer itself.
    return owner->QueryInterface(iid, object);
  }
  HRESULT SetNotificationPositions(DWORD count, LPCDSBPOSITIONNOTIFY positions) override {
    // The buffer refuses this while it is playing, and validates every position before replacing
    // the list.
    return owner->SetNotifications(count, positions);
  }

 private:
  friend class ComObject<SoundNotify, IDirectSoundNotify>;
  ~SoundNotify() { owner->Release(); }

  SoundBuffer* owner;
};

}  // namespace

IDirectSoundNotify* MakeSoundNotify(SoundBuffer* owner) { return new SoundNotify(owner); }

}  // namespace platform
